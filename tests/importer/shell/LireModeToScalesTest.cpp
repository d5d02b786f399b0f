// Prices imported by ImpVarno96 as a child process reach the simulated scales of a shop in lire
// mode: the send, run here with ModoLire 1, reads the lire columns the import wrote beside the
// euro ones, as the article window's save writes them.
#include "commands/Commands.h"
#include "common/FlagFilter.h"
#include "importer/foreign/ManBilFiles.h"
#include "importer/shell/ImporterShop.h"
#include "importer/shell/NativeArticleFiles.h"
#include "state/ProgramState.h"
#include "support/DepartmentNetwork.h"
#include "support/ScriptedUiScope.h"
#include "transfer/TransferBatch.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

struct LireCase {
    const char* name;
    QStringList args;
    QByteArray (*file)();
};

void PrintTo(const LireCase& c, std::ostream* os) { *os << c.name; }

// Article 1/5 at 12.50 euro in each file: 24200 lire (12.5 x 1936.27, down to a multiple of 10).
QByteArray manBil()
{
    return ManBilRecord({{"Reparto", "1"}, {"CodAlfa", "005"}, {"Iva", "10"}, {"Prezzo", "  1250"}});
}

QByteArray pluSeq()
{
    return (PluSeqLine(1, 5, "01", Article01{}.data()) + QStringLiteral("\r\n")
            + PluSeqLine(1, 5, "02", Prices02{.price1 = QStringLiteral("00001250")}.data()) + QStringLiteral("\r\n"))
        .toLatin1();
}

const LireCase kCases[] = {
    {"MANBIL", {QStringLiteral("/MANBIL"), QStringLiteral("f")}, manBil},
    {"PLUSEQ", {QStringLiteral("4PLU-SEQ")}, pluSeq},
};

class LireModeToScales : public ShopDatabaseTest, public ::testing::WithParamInterface<LireCase> {
protected:
    void SetUp() override
    {
        ShopAtGeneration(shop, kStepsAll, 31008);
        for (const char* table : {"PLU", "ETIPLU", "INGREDIENTI", "SHCODE"})
            db().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
    }
    void TearDown() override
    {
        mainwin::ModoLire = 0;
        common::SetFlagFilter(0);
        settings::setup() = settings::Setup{};
    }
    // The record of article 1/5 the scales hold; empty when none.
    QString held() const
    {
        scalesim::ScaleMemory memory(network.ethernet.path());
        for (const scalesim::StoredRecord& r : memory.records(207, QStringLiteral("0000"), QStringLiteral("00")))
            if (r.department == QLatin1String("0001") && r.key.trimmed().endsWith(QLatin1String("000005")))
                return r.body;
        return {};
    }

    DepartmentNetwork network{shop};
    ScriptedUiScope ui;
};

TEST_P(LireModeToScales, TheScalesGetTheFilesPrice)
{
    const QString name = GetParam().args.size() > 1 ? GetParam().args.last() : GetParam().args.first();
    WriteBytes(shop.file(name), GetParam().file());
    ASSERT_EQ(RunImporter(shop, GetParam().args).exitCode, 0);
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT PREZZO1E || '|' || PREVEN1 FROM PLU WHERE CODREP = 1 AND CODPLU = 5"))
                  .toString(),
              QStringLiteral("12.5|24200"));

    mainwin::ModoLire = 1;
    common::SetFlagFilter(1);
    transfer::TransferBatch batch;
    commands::Command207(batch);
    ASSERT_TRUE(batch.run(0));
    const QString record = held();
    ASSERT_FALSE(record.isEmpty());
    EXPECT_EQ(record.mid(136 - 17, 8), QStringLiteral("00024200")) << record.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, LireModeToScales, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LireCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talvero::test
