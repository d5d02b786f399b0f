// MANBIL files imported by ImpVarno96 as a child process: the flag record's count, the reject
// lines and the exit codes of a job.
#include "importer/foreign/ManBilFiles.h"
#include "importer/shell/ImporterShop.h"
#include "platform/files/TextFile.h"
#include "support/RawRows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using ::testing::ElementsAre;

class ManBilJobsTest : public ShopDatabaseTest {
protected:
    void at(int32_t steps, int32_t version, const QStringList& manbil = {})
    {
        ShopAtGeneration(shop, steps, version);
        for (const char* table : {"PLU", "TARA"})
            db().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        files::WriteLines(shop.file(QStringLiteral("Impvarno.ini")),
                          QStringList{QStringLiteral("[TALVERO]"), QStringLiteral("DSN=talvero"),
                                      QStringLiteral("[MANBIL]")}
                              + manbil);
    }
    ImporterRun import(const QByteArray& bytes)
    {
        WriteBytes(shop.file(QStringLiteral("f")), bytes);
        return RunImporter(shop, {QStringLiteral("/MANBIL"), QStringLiteral("f")});
    }
    QStringList log() const { return FileLines(shop.file(QStringLiteral("IMPORT.LOG"))); }
    QStringList rows(const QString& sql) { return JoinedRows(db().handle(), sql); }
};

TEST_F(ManBilJobsTest, ALeadingFlagRecordCountsAndTheArticleNumberChoosesThePlu)
{
    at(kStepsAll, 31008);
    const QByteArray file = ManBilFlagsAllOnBut({QStringLiteral("CodAlfa")})
        + ManBilRecord({{"Reparto", "1"}, {"CodAlfa", "012"}, {"NumeroPlu", "4711"}, {"Iva", "10"}})
        + ManBilRecord({{"Reparto", "1"}, {"CodAlfa", "013"}, {"Iva", "10"}})
        + ManBilRecord({}) + ManBilRecord({{"Reparto", "1"}, {"NumeroPlu", "12"}, {"Iva", "10"}}).chopped(1);
    const ImporterRun r = import(file);
    EXPECT_EQ(r.exitCode, 0) << qPrintable(r.err);
    EXPECT_THAT(log(), ElementsAre("MANBIL f Record     3 PLU 0 SKIPPED", "MANBIL f Record importati = 2 scartati = 2"));
    EXPECT_THAT(rows(QStringLiteral("SELECT CODREP, CODPLU, FLAG FROM PLU")), ElementsAre("1|4711|1"));
}

TEST_F(ManBilJobsTest, ASettingOutOfRangeOrAnOldShopEndsTheJobBeforeItsFirstRecord)
{
    at(kStepsAll, 31008, {QStringLiteral("RigheToIng=99999")});
    const QByteArray article = ManBilRecord({{"Reparto", "1"}, {"CodAlfa", "012"}, {"Iva", "10"}});
    EXPECT_EQ(import(article).exitCode, 1);
    EXPECT_TRUE(rows(QStringLiteral("SELECT * FROM PLU")).isEmpty());

    at(kSteps2x, 29999);
    QFile::remove(shop.file(QStringLiteral("IMPORT.LOG")));
    EXPECT_EQ(import(article).exitCode, 2);  // the generation refuses the kind before any record
    EXPECT_THAT(log(), ElementsAre("MANBIL Errore: Non supportato con database Talvero 2.x.x",
                                   "MANBIL f Record importati = 0 scartati = 0"));
}

TEST_F(ManBilJobsTest, ARefusedTareInAJobEndsItWithTheBoxTextLogged)
{
    at(kStepsAll, 31008);
    RawExecUnchecked(db().handle(), QStringLiteral("CREATE TRIGGER NOTARA BEFORE INSERT ON TARA BEGIN SELECT "
                                                   "RAISE(ABORT, 'tara rifiutata'); END"));
    const ImporterRun r = import(ManBilRecord({{"Reparto", "1"}, {"CodAlfa", "012"}, {"Iva", "10"}, {"Tara", "300"}}));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("tara rifiutata"))) << qPrintable(r.err);
    EXPECT_TRUE(log().join(QLatin1Char('\n')).contains(QStringLiteral("tara rifiutata"))) << qPrintable(log().join(QLatin1Char('\n')));
    EXPECT_TRUE(rows(QStringLiteral("SELECT * FROM PLU")).isEmpty());
}

// A byte too many after the tenth record costs the eleventh alone: the reading finds its place
// again after that record's CR LF.
TEST_F(ManBilJobsTest, AStrayByteRejectsOneRecordAndTheFileGoesOn)
{
    at(kStepsAll, 31008);
    QByteArray file;
    for (int i = 1; i <= 3000; ++i) {
        const int hundreds = i / 100;  // the code's first character: a digit, then A for 10 and on
        const char first = char(hundreds < 10 ? '0' + hundreds : 'A' + hundreds - 10);
        file += ManBilRecord(
            {{"Reparto", "1"}, {"CodAlfa", first + QByteArray::number(i % 100).rightJustified(2, '0')}, {"Iva", "10"}});
        if (i == 10)
            file += ' ';
    }
    const ImporterRun r = import(file);
    EXPECT_EQ(r.exitCode, 0) << qPrintable(r.err);
    EXPECT_THAT(log(), ElementsAre("MANBIL f Record    11 formato del record non riconosciuto",
                                   "MANBIL f Record importati = 2999 scartati = 1"));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM PLU")), QStringList{"2999"});
    EXPECT_TRUE(rows(QStringLiteral("SELECT CODPLU FROM PLU WHERE CODPLU = 11")).isEmpty());
}

}  // namespace
}  // namespace talvero::test
