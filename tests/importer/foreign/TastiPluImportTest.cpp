// TASTIPLU key files imported through the dispatcher into a 3.x shop: the key row each record gives,
// the rejects, a re-import that marks every key again, an empty file and a 2.x shop; and one file
// imported by ImpVarno96 as a child process.
#include "importer/foreign/ForeignImportFixture.h"
#include "importer/foreign/TastiPluImport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using namespace importer;
using ::testing::ElementsAre;

// A TASTIPLU record: key number, article number, CR LF.
QByteArray KeyRecord(const QByteArray& key, const QByteArray& article)
{
    return key.leftJustified(3, ' ', true) + article.leftJustified(6, ' ', true) + "\r\n";
}

const QString kKeys = QStringLiteral("SELECT CODREP, BILANCIA, KEYNUM, CATEG, KEYREP, KEYPLU, IMGNAME, DISABLED, "
                                     "SHORTTEXT, SHELF_NO, PLUTEXT, PFLAG, FLAG FROM PKEY "
                                     "ORDER BY CODREP, BILANCIA, CATEG, KEYNUM");

void Ini(const ShopDatabase& shop, const QStringList& bz00, const QStringList& before = {})
{
    files::WriteLines(shop.file(QStringLiteral("Impvarno.ini")), before + QStringList{QStringLiteral("[BZ00VA]")} + bz00);
}

class TastiPluImportTest : public ForeignImportTest {
protected:
    TastiPluImportTest() : ForeignImportTest(importer::kinds::TastiPlu) {}
    void SetUp() override
    {
        ForeignImportTest::SetUp();
        InstallTastiPluReader();
        db().execute(QStringLiteral("DELETE FROM PKEY"));
        Ini(shop, {});
    }
    QStringList keys() { return rows(kKeys); }
};

TEST_F(TastiPluImportTest, ARecordPutsTheArticleOnItsKeyAndEveryImportMarksItAgain)
{
    const std::vector<QByteArray> file{KeyRecord("012", "000123")};
    ASSERT_EQ(import(file), ImportResult::Done);
    EXPECT_THAT(log(), ElementsAre("TASTIPLU f Record importati = 1 scartati = 0"));
    // Department slice 00 converts to 0, which becomes 20.
    EXPECT_THAT(keys(), ElementsAre("20|0|12|0|20|123||0||12|<null>|<null>|1"));

    // Taken by the scales, then deleted: the same file marks the row again, no second row.
    for (int flag : {0, 2}) {
        db().execute(QStringLiteral("UPDATE PKEY SET FLAG = %1").arg(flag));
        ASSERT_EQ(import(file), ImportResult::Done);
        EXPECT_THAT(keys(), ElementsAre("20|0|12|0|20|123||0||12|<null>|<null>|1")) << flag;
    }
}

TEST_F(TastiPluImportTest, AnExistingKeyLosesItsImageTextAndDisablingAndKeepsTheRest)
{
    db().execute(QStringLiteral("INSERT INTO PKEY (CODREP, BILANCIA, KEYNUM, CATEG, KEYREP, KEYPLU, IMGNAME, DISABLED, "
                                "SHORTTEXT, SHELF_NO, PLUTEXT, PFLAG, FLAG) VALUES "
                                "(1, 0, 7, 0, 1, 5, 'mela.bmp', 1, 'MELA', 3, 9, 4, 0), "
                                "(1, 1, 7, 0, 1, 5, 'mela.bmp', 1, 'MELA', 3, 9, 4, 0), "
                                "(1, 0, 7, 2, 1, 5, 'mela.bmp', 1, 'MELA', 3, 9, 4, 0)"));
    ASSERT_EQ(import({KeyRecord("007", "001006")}), ImportResult::Done);
    // Only scale 0, category 0 is the file's key.
    EXPECT_THAT(keys(), ElementsAre("1|0|7|0|1|6||0||7|9|4|1", "1|0|7|2|1|5|mela.bmp|1|MELA|3|9|4|0",
                                    "1|1|7|0|1|5|mela.bmp|1|MELA|3|9|4|0"));
}

TEST_F(TastiPluImportTest, KeyNumbersAndRejects)
{
    const QStringList standard;
    struct Case {
        QStringList settings;
        QByteArray key, article;
        const char* logLine;  // nullptr: imported, no reject line
        const char* row;  // nullptr: no key row
    } cases[] = {
        {standard, "  5", "001002", nullptr, "1|0|5|0|1|2||0||5|<null>|<null>|1"},
        {standard, "A12", "001002", nullptr, "1|0|0|0|1|2||0||0|<null>|<null>|1"},
        {standard, "   ", "001002", nullptr, nullptr},  // blank key: rejected, no line
        {standard, "001", "0A1002", "TASTIPLU f Record     1 REP NOT NUMERIC SKIPPED", nullptr},
        {standard, "001", "00112A", "TASTIPLU f Record     1 PLU NOT NUMERIC SKIPPED", nullptr},
        {standard, "001", "001000", "TASTIPLU f Record     1 PLU 0 SKIPPED", nullptr},
        {{QStringLiteral("ConvBanco05=7")}, "001", "005001", nullptr, "7|0|1|0|7|1||0||1|<null>|<null>|1"},
        {{QStringLiteral("ConvBanco05=x")}, "001", "005001", "TASTIPLU f Record     1 ERROR: ", nullptr},
        // A department code above 99.
        {{QStringLiteral("BncOffSetLen=0,3")}, "001", "123456", "TASTIPLU f Record     1 ERROR: ", nullptr},
        {{QStringLiteral("BncOffSetLen=0,1"), QStringLiteral("PluOffSetLen=1,5")}, "010", "412345", nullptr,
         "4|0|10|0|4|12345||0||10|<null>|<null>|1"},
    };
    for (const Case& c : cases) {
        const QString what = QString::fromLatin1(c.key + "/" + c.article);
        db().execute(QStringLiteral("DELETE FROM PKEY"));
        Ini(shop, c.settings);
        ASSERT_EQ(import({KeyRecord(c.key, c.article)}), ImportResult::Done) << qPrintable(what);
        const QStringList lines = log();
        const bool taken = c.row != nullptr;
        ASSERT_EQ(lines.size(), c.logLine ? 2 : 1) << qPrintable(what + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
        if (c.logLine) {
            // An error's description is the database's or the runtime's: only its head is ours.
            const QString expected = QString::fromLatin1(c.logLine);
            EXPECT_TRUE(expected.endsWith(QLatin1String("ERROR: ")) ? lines[0].startsWith(expected) : lines[0] == expected)
                << qPrintable(lines[0]);
        }
        EXPECT_EQ(lines.back(), QStringLiteral("TASTIPLU f Record importati = %1 scartati = %2")
                                    .arg(taken ? 1 : 0)
                                    .arg(taken ? 0 : 1))
            << qPrintable(what);
        EXPECT_EQ(keys(), taken ? QStringList{QString::fromLatin1(c.row)} : QStringList{}) << qPrintable(what);
    }
}

TEST_F(TastiPluImportTest, AnEmptyFileWritesOnlyTheResultLineAndA2xShopIsRefused)
{
    ASSERT_EQ(import({}), ImportResult::Done);
    EXPECT_THAT(log(), ElementsAre("TASTIPLU f Record importati = 0 scartati = 0"));

    Importer().DbVersion = 29999;
    EXPECT_EQ(import({KeyRecord("012", "000123")}), ImportResult::Failed);
    EXPECT_THAT(log(), ElementsAre("TASTIPLU Errore: Non supportato con database Talvero 2.x.x",
                                   "TASTIPLU f Record importati = 0 scartati = 0"));
    EXPECT_TRUE(keys().isEmpty());
}

class TastiPluJobsTest : public ShopDatabaseTest {};

TEST_F(TastiPluJobsTest, AJobImportsTheKeysAndLogsItsRejects)
{
    ShopAtGeneration(shop, kStepsAll, 31008);
    db().execute(QStringLiteral("DELETE FROM PKEY"));
    Ini(shop, {QStringLiteral("ConvBanco12=3")}, {QStringLiteral("[TALVERO]"), QStringLiteral("DSN=talvero")});
    WriteBytes(shop.file(QStringLiteral("f")),
               KeyRecord("004", "012345") + KeyRecord("   ", "012346") + KeyRecord("005", "012000"));
    const ImporterRun r = RunImporter(shop, {QStringLiteral("f"), QStringLiteral("/TASTIPLU")});
    EXPECT_EQ(r.exitCode, 0) << qPrintable(r.err);
    EXPECT_THAT(FileLines(shop.file(QStringLiteral("IMPORT.LOG"))),
                ElementsAre("TASTIPLU f Record     3 PLU 0 SKIPPED", "TASTIPLU f Record importati = 1 scartati = 2"));
    EXPECT_THAT(JoinedRows(db().handle(), kKeys), ElementsAre("3|0|4|0|3|345||0||4|<null>|<null>|1"));
}

}  // namespace
}  // namespace talvero::test
