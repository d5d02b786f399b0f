#include "ScaleMemory.h"
#include "SimConfig.h"
#include "TextNetwork.h"
#include "XmlNetwork.h"

#include "support/SimulatedNetwork.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace talvero::test {
namespace {

using ::testing::ElementsAre;

class ScaleSimTest : public ::testing::Test {
protected:
    QStringList answer(const QStringList& records)
    {
        scalesim::ScaleMemory memory(dir.path());
        return scalesim::AnswerTextRecords(records, config, memory);
    }
    QTemporaryDir dir;
    scalesim::SimConfig config;
};

const QString kArticle = QStringLiteral("0002070000000100000123") + QStringLiteral("0000000000000PROSCIUTTO");

TEST_F(ScaleSimTest, ReadAllReturnsWhatAnEarlierSendStored)
{
    EXPECT_THAT(answer({kArticle, QStringLiteral("0002070000000200000456BIS")}),
                ElementsAre(QStringLiteral("0002070000000100000123"), QStringLiteral("0002070000000200000456")));
    // A later run of the network, a new memory object on the same file.
    EXPECT_THAT(answer({QStringLiteral("0002070007000000") + QString(19, QLatin1Char('0'))}),
                ElementsAre(QStringLiteral("0002070007000100000123") + QStringLiteral("0000000000000PROSCIUTTO"),
                            QStringLiteral("0002070007000200000456BIS")));
}

TEST_F(ScaleSimTest, DeletedRecordsAreGoneAndAnEmptyReadSaysSo)
{
    answer({kArticle});
    EXPECT_THAT(answer({QStringLiteral("0002070001000100000123")}), ElementsAre(QStringLiteral("0002070001000100000123")));
    EXPECT_THAT(answer({QStringLiteral("0002070007000000")}), ElementsAre(QStringLiteral("0002072007000000")));
}

TEST_F(ScaleSimTest, RefusedRecordIsAnsweredWithItsDigitAndNotStored)
{
    config.refusals = {{QStringLiteral("207"), QStringLiteral("0001000123"), QStringLiteral("1")}};
    EXPECT_THAT(answer({kArticle}), ElementsAre(QStringLiteral("0002071000000100000123")));
    EXPECT_THAT(answer({QStringLiteral("0002070007000000")}), ElementsAre(QStringLiteral("0002072007000000")));
}

TEST_F(ScaleSimTest, NetworkStateAndRegistryComeFromTheSettings)
{
    WriteTextLines(QDir(dir.path()).filePath(QStringLiteral("scalesim.ini")),
                   {QStringLiteral("[Rete]"), QStringLiteral("Bilance=1,3-"), QStringLiteral("Reparti=1,12")});
    config = scalesim::LoadSimConfig(dir.path());
    const QStringList lines = answer({QStringLiteral("0000050000000000"), QStringLiteral("00020000070000000000")});
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("0000050000000000") + QStringLiteral("02") + QStringLiteral("010031")
                            + QString(60, QLatin1Char('0')));
    EXPECT_EQ(lines[1].left(23), QStringLiteral("0002000007000001" "01" "00" "02" "0"));
    EXPECT_EQ(lines[2].mid(16, 2), QStringLiteral("03"));
    EXPECT_EQ(lines[1].mid(22, 8), QStringLiteral("00010012"));
}

TEST_F(ScaleSimTest, LostLinkEndsTheAnswer)
{
    config.linkErrorIp = QStringLiteral("10.0.0.7");
    EXPECT_THAT(answer({kArticle}).last(), QStringLiteral("Bilancia IP 10.0.0.7 Errore di collegamento"));
}

TEST_F(ScaleSimTest, XmlElementsAreAcknowledgedOneByOne)
{
    config.xmlRefusals = {{QStringLiteral("article"), QStringLiteral("124"), QStringLiteral("5")}};
    config.scales = {{1, true}, {2, false}};
    const QStringList lines = scalesim::AnswerXmlLines(
        {QStringLiteral("<scaledata>"), QStringLiteral("<articles>"), QStringLiteral("<article mode=\"write\">"),
         QStringLiteral("<plu_no>123</plu_no>"), QStringLiteral("</article>"), QStringLiteral("<article mode=\"write\">"),
         QStringLiteral("<plu_no>124</plu_no>"), QStringLiteral("</article>"), QStringLiteral("</articles>"),
         QStringLiteral("<network_maps>"), QStringLiteral("<network_map mode=\"read\">"), QStringLiteral("</network_map>"),
         QStringLiteral("</network_maps>"), QStringLiteral("</scaledata>")},
        config);
    EXPECT_EQ(lines.mid(2, 9), (QStringList{"<article mode=\"write\">", "<plu_no>123</plu_no>", "<error_no>0</error_no>",
                                            "</article>", "<article mode=\"write\">", "<plu_no>124</plu_no>",
                                            "<error_no>5</error_no>", "<error_info>ERRORE SIMULATO</error_info>",
                                            "</article>"}));
    const auto map = lines.indexOf(QStringLiteral("<network_map mode=\"read\">"));
    EXPECT_EQ(lines.mid(map + 1, 8),
              (QStringList{"<device_map>", "<device_no>1</device_no>", "<network_state>1</network_state>", "</device_map>",
                           "<device_map>", "<device_no>2</device_no>", "<network_state>2</network_state>", "</device_map>"}));
}

}  // namespace
}  // namespace talvero::test
