// The simulated scales and the lot commands: 289 deletions and requests, the lot records and the
// lot XML kept by type and lot id.
#include "LotRecords.h"
#include "TextAnswerTest.h"
#include "XmlNetwork.h"

#include <gmock/gmock.h>

namespace talvero::test {
namespace {

using ::testing::ElementsAre;

class LotRecordsSim : public TextAnswerTest {};

TEST_F(LotRecordsSim, DeletionsAreKeptAndRequestsAnsweredPerShortCode)
{
    const QStringList lines = answer({"0002890001000300007", "0002870000000300007ABCDE", "001302000000030000070000",
                                      "0002890002000200005", "0002890002000200012"});
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.at(0), "0002890001000300007");
    EXPECT_EQ(lines.at(1), "0002870000000300007");
    EXPECT_EQ(lines.at(2), "00130200000003000007");
    // Operation, department, short code, weight and units, first and last sale.
    EXPECT_EQ(lines.at(3).size(), 53);
    EXPECT_EQ(lines.at(3).left(19), "0002890002000200005");
    EXPECT_EQ(lines.at(4).left(19), "0002890002000200012");
    // The same seed gives the same sales.
    EXPECT_EQ(lines.at(3), scalesim::ShortCodeTotals("0002", "005", config.seed));
    scalesim::ScaleMemory memory(dir.path());
    ASSERT_EQ(memory.records(289, "0000", "00").size(), 1);
    EXPECT_EQ(memory.records(289, "0000", "00").at(0).key, "007");
    EXPECT_EQ(memory.records(1302, "0000", "00").at(0).key, "0007");
}

TEST_F(LotRecordsSim, ARefusedLotRecordIsAnsweredWithItsError)
{
    config.refusals = {{"287", "0003012", "1"}};
    EXPECT_THAT(answer({"0002870000000300001X", "0002870000000300012X"}),
                ElementsAre("0002870000000300001", "0002871000000300012"));
}

TEST_F(LotRecordsSim, LotElementsAreKeptByTypeAndLotId)
{
    scalesim::ScaleMemory memory(dir.path());
    const auto lot = [](const char* mode, const char* type, const char* id) {
        return QStringList{"<proof_of_origin_lots>", QStringLiteral("<proof_of_origin_lot mode=\"%1\">").arg(mode),
                           QStringLiteral("<proof_of_origin_type>%1</proof_of_origin_type>").arg(type),
                           QStringLiteral("<lot_id>%1</lot_id>").arg(id), "<proof_of_origin_lot_children>",
                           "<proof_of_origin_lot_child>", "<field_no>1</field_no>", "<field_text>X</field_text>",
                           "</proof_of_origin_lot_child>", "</proof_of_origin_lot_children>", "</proof_of_origin_lot>",
                           "</proof_of_origin_lots>"};
    };
    scalesim::AnswerXmlLines(lot("write", "CONF", "07") + lot("write", "MACI", "07") + lot("write", "CONF", "08")
                                 + lot("delete", "CONF", "07"),
                             config, memory);
    EXPECT_EQ(memory.elements("proof_of_origin_lot", "0").size(), 2);
}

}  // namespace
}  // namespace talvero::test
