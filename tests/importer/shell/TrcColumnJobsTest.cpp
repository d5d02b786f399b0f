// 4TRC-SEQ and 4TRB-SEQ imported by ImpVarno96 as a child process on shops before 4.0, and the
// customer-mode reload "/IMPTRCCORLI": rows, IMPORT.LOG, IMPORT.ERR and the exit code.
#include "importer/shell/ImporterShop.h"
#include "importer/shell/TrcSeqFiles.h"
#include "importer/shell/TrcSeqLayouts.h"
#include "platform/files/TextFile.h"
#include "support/RawRows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using ::testing::ElementsAre;

// Runs the importer as a separate process on a prepared shop and checks what it leaves behind:
// exit code, log, error file and rows. Nothing set in this process's memory reaches it, so a test
// passes everything through the database, files in the shop's folder and the command line. at()
// comes first, as it empties the tables; rows and input files follow, then RunImporter. The reload
// tests need both column files, because the short codes are built from the texts of the row codes.
class TrcColumnJobsTest : public ShopDatabaseTest {
protected:
    void at(int32_t steps, int32_t version)
    {
        ShopAtGeneration(shop, steps, version);
        db().execute(QStringLiteral("DELETE FROM RTRC"));
        // Below 3.0 the short codes have a table of their own, which must be empty too, and RTRC
        // still lacks the FLGNEW column.
        if (version < 30000) {
            db().execute(QStringLiteral("DELETE FROM SHCODET"));
            db().execute(QStringLiteral("ALTER TABLE RTRC ADD COLUMN FLGNEW INTEGER"));
        }
    }
    void file(const char* name, const QByteArray& bytes) { WriteBytes(shop.file(QString::fromLatin1(name)), bytes); }
    QStringList log() const { return FileLines(shop.file(QStringLiteral("IMPORT.LOG"))); }
    QStringList err() const { return FileLines(shop.file(QStringLiteral("IMPORT.ERR"))); }
    QStringList rows(const QString& sql) { return JoinedRows(db().handle(), sql); }
};

TEST_F(TrcColumnJobsTest, TheRecordSheetsFollowEachOtherToTheirLengths)
{
    EXPECT_EQ(importer::TrcSeq().problems(), QString());
    EXPECT_EQ(importer::TrbSeq().problems(), QString());
    const QByteArray record = TrbRecord("005", "Bovino", {"05", "12"});
    // The code (3) and description (20) put the first column code at 23. Each column takes 22, a
    // code of 2 and a text of 20, so the second is at 45 and the tenth ends at 23 + 10 * 22 = 243,
    // where CR LF stands.
    EXPECT_EQ(record.mid(23, 2) + record.mid(45, 2) + record.mid(243), "0512\r\n");
}

TEST_F(TrcColumnJobsTest, A3xFileReplacesItsShortCodesAndMarksThoseWithoutAFirstColumn)
{
    at(kSteps3x, 35000);
    db().execute(QStringLiteral("INSERT INTO RTRC (RIGA, SERIALNUMBER, STATUS, FLAG, RIGA1) VALUES (5, 3, 0, 0, 'A')"));
    // An empty file is enough: its being there turns on the marking of short codes without a first
    // column.
    file("VORMEL", "");
    const QByteArray blank = TrcRecord(QStringLiteral("  "), {QStringLiteral("SENZA")});
    // The last record lacks its CR LF: it is not read.
    file("4TRC-SEQ", TrcRecord("05", {"Bovino"}) + blank + TrcRecord("06", {"", "Suino"}) + TrcRecord("07", {"Ovino"}).chopped(2));
    const ImporterRun r = RunImporter(shop, {QStringLiteral("4TRC-SEQ")});
    EXPECT_EQ(r.exitCode, 0);
    // Records 05 and 06 are imported. The blank code is counted as rejected here, while the 4.x
    // reader passes over it; the cut-off 07 is not counted at all.
    EXPECT_THAT(log(), ElementsAre("4TRC-SEQ 4TRC-SEQ Record importati = 2 scartati = 1"));
    EXPECT_THAT(err(), ElementsAre(QString::fromLatin1(blank.left(202))));
    // The old lot of row 5 is closed and keeps its null LIMIT1. Row 6 has only a second text, so
    // its LIMIT1 becomes 1, and row 5 with "Bovino" stays at 0.
    EXPECT_THAT(rows("SELECT RIGA, SERIALNUMBER, STATUS, TRIM(RIGA1), LIMIT1 FROM RTRC ORDER BY SERIALNUMBER"),
                ElementsAre("5|3|10|A|<null>", "5|4|0|Bovino|0", "6|5|0||1"));
}

TEST_F(TrcColumnJobsTest, A2xShortCodeFileSkipsARecordWithoutItsFirstCode)
{
    at(kSteps2x, 29999);
    // Only 005 is complete: 006 has a blank first code, and 007 has a second one that is no
    // number.
    file("4TRB-SEQ", TrbRecord("005", "Bovino", {"05", "12"}) + TrbRecord("006", "Suino", {"  "}) + TrbRecord("007", "X", {"07", "?"}));
    const ImporterRun r = RunImporter(shop, {QStringLiteral("4TRB-SEQ")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_THAT(log(), ElementsAre("4TRB-SEQ 4TRB-SEQ Record importati = 1 scartati = 2"));
    // Rejected short-code records are counted but leave no line here, unlike those of 4TRC-SEQ.
    EXPECT_THAT(err(), ElementsAre());
    EXPECT_THAT(rows("SELECT CODSHS, TRIM(DESSHS), COL1, COL2 FROM SHCODET"), ElementsAre("5|Bovino|5|12"));
}

// The reload marks every lot deleted, then rebuilds each short code from both files.
TEST_F(TrcColumnJobsTest, TheCustomerReloadOfA2xShopRebuildsEachShortCodeFromBothFiles)
{
    at(kSteps2x, 29999);
    // Number 9 is in neither file and must end up marked deleted. Row 0 comes back through the
    // "00" record.
    db().execute(QStringLiteral("INSERT INTO RTRC (RIGA, FLAG, FLGNEW, RIGA1) VALUES (0, 0, 0, 'Titolo'), (9, 0, 0, 'X')"));
    db().execute(QStringLiteral("INSERT INTO SHCODET (CODSHS, FLAG) VALUES (0, 0), (9, 0)"));
    file("4TRC-SEQ", TrcRecord("00", {"Razza", "Nato"}) + TrcRecord("03", {"Chianina", "Italia"}) + TrcRecord("04", {"Limousine", "Francia"}));
    // Column 1 takes the first text of row 3 and column 2 the second text of row 4, so the result
    // is Chianina and Francia, not Limousine.
    file("4TRB-SEQ", TrbRecord("012", "Bovino", {"03", "04"}));
    const ImporterRun r = RunImporter(shop, {QStringLiteral("/IMPTRCCORLI")});
    EXPECT_EQ(r.exitCode, 0);
    // The row codes are logged first, and they have to be read first, or the short code would find
    // no texts.
    EXPECT_THAT(log(), ElementsAre("4TRC-SEQ 4TRC-SEQ Record importati = 3 scartati = 0",
                                   "4TRB-SEQ 4TRB-SEQ Record importati = 1 scartati = 0"));
    // Rows 3 and 4 do not appear, as they were only cached. Row 9 keeps its text with both flags
    // at 2.
    EXPECT_THAT(rows("SELECT RIGA, FLAG, FLGNEW, TRIM(RIGA1), TRIM(RIGA2) FROM RTRC ORDER BY RIGA"),
                ElementsAre("0|1|1|Razza|Nato", "9|2|2|X|<null>", "12|1|1|Chianina|Francia"));
    EXPECT_THAT(rows("SELECT CODSHS, FLAG, COL1, COL2, COL3 FROM SHCODET ORDER BY CODSHS"),
                ElementsAre("0|0|<null>|<null>|<null>", "9|2|<null>|<null>|<null>", "12|1|12|12|0"));
}


// On the 4.x database the reload's short codes take the texts of the 4TRC-SEQ rows read just
// before, through the lot-row writer.
TEST_F(TrcColumnJobsTest, TheCustomerReloadOfA4xShopCarriesTheRowsToTheShortCodes)
{
    at(kStepsAll, 42003);
    // The level has to be in the file on disk for the child process to see it; without level 1 the
    // 4.x import stops before its first record.
    files::WriteLines(shop.file(QStringLiteral("TALVERO.INI")),
                      {QStringLiteral("[Setup]"), QStringLiteral("LivelloTracciabilita=1")});
    db().execute(QStringLiteral("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD, NORM) "
                                "VALUES (0, 0, 0, 0, 0, 0, 0, '0101'), (0, 0, 9, 1, 0, 0, 0, '0101')"));
    file("4TRC-SEQ", TrcRecord("03", {"Chianina", "Italia"}) + TrcRecord("04", {"Limousine", "Francia"}));
    // The record's own texts differ from the cached ones, so a mix-up would show in the result.
    file("4TRB-SEQ", TrbRecord("012", "Bovino", {"03", "04"}, {"proprio", "proprio"}));
    const ImporterRun r = RunImporter(shop, {QStringLiteral("/IMPTRCCORLI")});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_THAT(log(), ElementsAre("4TRC-SEQ 4TRC-SEQ Record importati = 2 scartati = 0",
                                   "4TRB-SEQ 4TRB-SEQ Record importati = 1 scartati = 0"));
    // NORM has "AA" for each of the two columns chosen and zeros for the other eight, not the
    // "0101" of row 0. The untouched row 9 has FLAG 2 but keeps STATUS 0.
    EXPECT_THAT(rows("SELECT RIGA, FLAG, STATUS, DESSHS, RIGA1, RIGA2, NORM FROM RTRC WHERE RIGA > 0 ORDER BY RIGA"),
                ElementsAre("9|2|0|<null>|<null>|<null>|0101", "12|1|0|Bovino|Chianina|Francia|AAAA0000000000000000"));
}

}  // namespace
}  // namespace talvero::test
