// The traceability column files on databases before 4.0, written in process on shops of each
// generation: the rows InsTrcCol and InsCodCol leave, customer mode and CheckShsLimit.
#include "db/Sql.h"
#include "importer/shell/ImporterShop.h"
#include "importer/shell/LotRowChecksums.h"
#include "importer/shell/TrcColumnFiles.h"
#include "importer/shell/TrcSeqLayouts.h"
#include "importer/shell/TrcSeqFiles.h"
#include "state/ImporterState.h"
#include "support/RawRows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using importer::Importer;
using ::testing::ElementsAre;

// Calls InsTrcCol, InsCodCol and CheckShsLimit directly and compares the rows they leave on shops
// of different generations. A test starts with at(), which builds the generation and sets
// DbVersion to match. On 3.x a new lot is added beside the closed ones under the next serial
// number, while on 2.x the row is replaced and short codes live in SHCODET. In customer mode
// InsTrcCol fills Importer().TrcColumnCache and InsCodCol reads it, so the row codes have to go
// first. The importer state is reset around each test.
class TrcColumnFilesTest : public ShopDatabaseTest {
protected:
    void SetUp() override { importer::ResetImporterState(); }
    void TearDown() override { importer::ResetImporterState(); }
    // A test may call this twice to move to another generation. The lots are deleted, but customer
    // mode and the cached rows stay, as only SetUp and TearDown reset them.
    void at(int32_t steps, int32_t version)
    {
        ShopAtGeneration(shop, steps, version);
        Importer().DbVersion = version;
        db().execute(QStringLiteral("DELETE FROM RTRC"));
    }
    QStringList rows(const QString& sql) { return JoinedRows(db().handle(), sql); }
};

// Ten texts of 20 characters, text k holding `first` + k (texts[1] = "B", ...).
QString textArea(const QString& first, int count = 10)
{
    QString area;
    // Texts past `count` are blank but still 20 wide, so that each column keeps its place:
    // textArea("H", 2) is "H1", "H2" and eight blank texts, 200 characters in all.
    for (int k = 1; k <= 10; ++k)
        area += (k <= count ? first + QString::number(k) : QString()).leftJustified(20);
    return area;
}

// A 4TRB-SEQ record's fields: short code, description and the column codes (texts blank).
QHash<QString, QString> trbRecord(const QString& shortCode, const QString& description, const QStringList& codes)
{
    return importer::TrbSeq().cut(QString::fromLatin1(TrbRecord(shortCode, description, codes)));
}

TEST_F(TrcColumnFilesTest, A3xRowCodeClosesItsLotsAndAddsOneWithTheNextSerial)
{
    at(kSteps3x, 35000);
    // Row 5 has two lots not yet closed, with STATUS 0 and 4. Row 6 holds the highest serial
    // number, 9.
    db().execute("INSERT INTO RTRC (RIGA, SERIALNUMBER, STATUS, FLAG, RIGA1) VALUES (0, 0, 0, 0, 'OLD'), "
                 "(5, 7, 0, 0, 'A'), (5, 8, 4, 0, 'B'), (6, 9, 0, 0, 'C')");
    // The apostrophe in each text has to reach the table unharmed.
    ASSERT_TRUE(importer::InsTrcCol("05", textArea("D'")));
    ASSERT_TRUE(importer::InsTrcCol("00", textArea("H", 2)));
    // The expected checksum is worked out from the unpadded texts, while the columns are stored at
    // their full 20 characters.
    const QString sum = importer::InitRTRC_Checksum10("D'1", "D'2", "D'3", "D'4", "D'5", "D'6", "D'7", "D'8", "D'9", "D'10");
    // The new lot gets serial 10, one above the highest of the whole table and not of its own row.
    // Both old lots of row 5 go to STATUS 10 and keep their texts. Row 0 is replaced under serial
    // 0 instead, with no closed copy left behind.
    EXPECT_THAT(rows("SELECT RIGA, SERIALNUMBER, STATUS, FLAG, RIGA1, RIGA10, NORM, MACI, CHECKSUM, DESSHS, LIMIT1, "
                     "LIMIT2 FROM RTRC ORDER BY SERIALNUMBER, RIGA"),
                ElementsAre("0|0|0|1|H1                  |                    |AAAAAAAAAAAAAAAAAAAA|AAAAAAAAAAAAAAAAAAAA|"
                                + importer::InitRTRC_Checksum10("H1", "H2", "", "", "", "", "", "", "", "")
                                + "||0|0",
                            "5|7|10|0|A|<null>|<null>|<null>|<null>|<null>|<null>|<null>",
                            "5|8|10|0|B|<null>|<null>|<null>|<null>|<null>|<null>|<null>",
                            "6|9|0|0|C|<null>|<null>|<null>|<null>|<null>|<null>|<null>",
                            "5|10|0|1|D'1                 |D'10                |AAAAAAAAAAAAAAAAAAAA|"
                            "AAAAAAAAAAAAAAAAAAAA|"
                                + sum + "||0|0"));
}

TEST_F(TrcColumnFilesTest, A2xRowIsReplacedAsNew)
{
    at(kSteps2x, 29999);
    // The table built for this generation has no FLGNEW yet, and the rows below are inserted and
    // read with it.
    db().execute("ALTER TABLE RTRC ADD COLUMN FLGNEW INTEGER");
    db().execute("INSERT INTO RTRC (RIGA, FLAG, FLGNEW, RIGA1) VALUES (5, 0, 0, 'A'), (6, 0, 0, 'C')");
    ASSERT_TRUE(importer::InsTrcCol("05", textArea("N")));
    // The old row 5 with its "A" is gone, not closed, and row 6 is untouched.
    EXPECT_THAT(rows("SELECT RIGA, FLAG, FLGNEW, TRIM(RIGA1), TRIM(RIGA2), NORM FROM RTRC ORDER BY RIGA"),
                ElementsAre("5|1|1|N1|N2|AAAAAAAAAAAAAAAAAAAA", "6|0|0|C|<null>|<null>"));
    // The cache is filled outside customer mode too. Its first index is the row code, its second
    // the column less one, and the text keeps its padding.
    EXPECT_EQ(Importer().TrcColumnCache[5][1], QStringLiteral("N2").leftJustified(20));
}

// The row code is checked before anything is written; a refused insert leaves the old lots open.
TEST_F(TrcColumnFilesTest, ARefusedRowChangesNothing)
{
    at(kSteps3x, 35000);
    db().execute("INSERT INTO RTRC (RIGA, SERIALNUMBER, STATUS, FLAG) VALUES (5, 7, 0, 0)");
    // A code with a letter, a negative one and a blank one are all refused.
    for (const char* code : {"5X", "-1", "  "})
        EXPECT_FALSE(importer::InsTrcCol(code, textArea("X"))) << code;
    // The trigger makes the insert itself fail, with a code that has passed its check. STATUS must
    // still be 0 afterwards, so closing the old lot cannot outlive the failed insert.
    RawExecUnchecked(db().handle(), "CREATE TRIGGER refuse BEFORE INSERT ON RTRC BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_FALSE(importer::InsTrcCol("05", textArea("X")));
    EXPECT_THAT(rows("SELECT RIGA, SERIALNUMBER, STATUS FROM RTRC"), ElementsAre("5|7|0"));
}

TEST_F(TrcColumnFilesTest, InCustomerModeOnlyRowZeroIsWrittenAndTheRestCached)
{
    at(kSteps3x, 35000);
    Importer().CorlinaMode = true;
    db().execute("INSERT INTO RTRC (RIGA, SERIALNUMBER, STATUS, FLAG) VALUES (5, 7, 0, 2)");
    ASSERT_TRUE(importer::InsTrcCol("05", textArea("C")));
    ASSERT_TRUE(importer::InsTrcCol("00", textArea("T")));
    // Row 5 keeps its open lot without texts, since its record went to the cache only.
    EXPECT_THAT(rows("SELECT RIGA, STATUS, TRIM(RIGA1) FROM RTRC ORDER BY RIGA"), ElementsAre("0|0|T1", "5|0|<null>"));
    EXPECT_EQ(Importer().TrcColumnCache[5][2].trimmed(), QStringLiteral("C3"));
}

TEST_F(TrcColumnFilesTest, A3xShortCodeRenamesItsOpenLotsOnly)
{
    at(kSteps3x, 35000);
    // Two lots of row 5, one with STATUS 4 and one closed with 10, and a lot of another row under
    // the same name.
    db().execute("INSERT INTO RTRC (RIGA, SERIALNUMBER, STATUS, FLAG, DESSHS) VALUES (5, 7, 4, 0, 'X'), "
                 "(5, 6, 10, 0, 'X'), (6, 8, 0, 0, 'X')");
    EXPECT_TRUE(importer::InsCodCol("005", trbRecord("005", "Bovino", {"05", "0X"})));  // codes unread here
    EXPECT_TRUE(importer::InsCodCol("009", trbRecord("009", "Suino", {"09"})));  // no open lot
    // STATUS 4 still counts as open, so serial 7 is renamed and its FLAG set. The closed lot keeps
    // "X", and code 009 adds no row of its own.
    EXPECT_THAT(rows("SELECT RIGA, SERIALNUMBER, FLAG, DESSHS FROM RTRC ORDER BY SERIALNUMBER"),
                ElementsAre("5|6|0|X", "5|7|1|Bovino", "6|8|0|X"));
}

// The 2.x short code's row is replaced in one transaction, its codes checked first.
TEST_F(TrcColumnFilesTest, A2xShortCodeRowIsReplacedOnlyWhenEveryCodeReads)
{
    at(kSteps2x, 29999);
    db().execute("DELETE FROM SHCODET");
    db().execute("INSERT INTO SHCODET (CODSHS, DESSHS, COL1, FLAG) VALUES (5, 'VECCHIO', 3, 0)");
    // The first code reads and the second does not, which is enough to refuse the record. The next
    // call fails on the short code itself.
    EXPECT_FALSE(importer::InsCodCol("005", trbRecord("005", "Bovino", {"05", "1X"})));
    EXPECT_FALSE(importer::InsCodCol("5X ", trbRecord("005", "Bovino", {"05"})));
    EXPECT_THAT(rows("SELECT CODSHS, DESSHS, COL1 FROM SHCODET"), ElementsAre("5|VECCHIO|3"));
    ASSERT_TRUE(importer::InsCodCol("005", trbRecord("005", "Bovino", {"05", "12"})));
    // Columns without a code are stored as 0. The old COL1 of 3 and FLAG of 0 are gone with the
    // old row.
    EXPECT_THAT(rows("SELECT CODSHS, DESSHS, COL1, COL2, COL3, COL10, FLAG, LIMIT1, LIMIT2 FROM SHCODET"),
                ElementsAre("5|Bovino              |5|12|0|0|1|0|0"));
}

// Customer mode builds each short code's own row from the 4TRC-SEQ texts read before it.
TEST_F(TrcColumnFilesTest, InCustomerModeAShortCodeTakesTheCachedTexts)
{
    at(kSteps2x, 29999);
    db().execute("ALTER TABLE RTRC ADD COLUMN FLGNEW INTEGER");
    db().execute("DELETE FROM SHCODET");
    Importer().CorlinaMode = true;
    ASSERT_TRUE(importer::InsTrcCol("03", textArea("R")));
    // An older row 7 with both flags at 2, which the new one has to replace.
    db().execute("INSERT INTO RTRC (RIGA, FLAG, FLGNEW) VALUES (7, 2, 2)");
    // Column 1 from row 3, column 2 from row 4 (not read: empty), column 3 from row 3.
    ASSERT_TRUE(importer::InsCodCol("007", trbRecord("007", "Bovino", {"03", "04", "03"})));
    EXPECT_THAT(rows("SELECT RIGA, FLAG, FLGNEW, TRIM(RIGA1), TRIM(RIGA2), TRIM(RIGA3) FROM RTRC"),
                ElementsAre("7|1|1|R1||R3"));
    // The record's codes 03 and 04 are not stored. A column with a text points to the short code's
    // own row, 7, and the empty second column gets 0.
    EXPECT_THAT(rows("SELECT CODSHS, COL1, COL2, COL3, COL4 FROM SHCODET"), ElementsAre("7|7|0|7|0"));
    // Short code 100 would name row 10 in a two-digit column code: refused, nothing touched.
    EXPECT_FALSE(importer::InsCodCol("100", trbRecord("100", "Bovino", {"03"})));
    EXPECT_THAT(rows("SELECT CODSHS FROM SHCODET"), ElementsAre("7"));

    // The second half repeats the case on 3.x with the row 3 texts still in the cache from the
    // call above.
    at(kSteps3x, 35000);
    Importer().DbVersion = 35000;
    db().execute("INSERT INTO RTRC (RIGA, SERIALNUMBER, STATUS, FLAG) VALUES (7, 4, 0, 2)");
    ASSERT_TRUE(importer::InsCodCol("007", trbRecord("007", "Bovino", {"03", "00", "03"})));
    // In customer mode a 3.x short code does more than rename: the open lot is closed with its
    // FLAG kept, and a new lot with the cached texts takes serial 5, one above the old 4. Code
    // "00" leaves the second column empty.
    EXPECT_THAT(rows("SELECT RIGA, SERIALNUMBER, STATUS, FLAG, TRIM(RIGA1), TRIM(RIGA3), DESSHS, CHECKSUM FROM RTRC "
                     "ORDER BY SERIALNUMBER"),
                ElementsAre("7|4|10|2|<null>|<null>|<null>|<null>",
                            "7|5|0|1|R1|R3|Bovino              |"
                                + importer::InitRTRC_Checksum10("R1", "", "R3", "", "", "", "", "", "", "")));
}

TEST_F(TrcColumnFilesTest, ShortCodesWithoutAFirstColumnAreMarked)
{
    at(kStepsAll, 42003);
    // Five cases: row 0, blanks only, a text with LIMIT1 already 1, a closed lot and a null text.
    db().execute("INSERT INTO RTRC (RIGA, CODREP, CODGM, SERIALNUMBER, STATUS, FLAG, FLGUPD, LIMIT1, RIGA1) VALUES "
                 "(0, 0, 0, 0, 0, 0, 0, 0, ' '), (5, 0, 0, 7, 4, 0, 0, 0, '   '), (6, 0, 0, 8, 0, 0, 0, 1, 'X'), "
                 "(7, 0, 0, 9, 10, 0, 0, 0, NULL), (8, 0, 0, 10, 0, 0, 0, 0, NULL)");
    EXPECT_TRUE(importer::CheckShsLimit());
    // Blank and null both count as no first column, so rows 5 and 8 are marked. Row 0 and the
    // closed row 7 are passed over. Row 6 keeps its LIMIT1 of 1 although it has a text: the mark
    // is set here, not taken back.
    EXPECT_THAT(rows("SELECT RIGA, LIMIT1, FLGUPD FROM RTRC ORDER BY RIGA"),
                ElementsAre("0|0|0", "5|1|1", "6|1|0", "7|0|0", "8|1|1"));

    at(kSteps2x, 29999);
    db().execute("DELETE FROM SHCODET");
    db().execute("INSERT INTO RTRC (RIGA, RIGA1) VALUES (5, '  '), (6, 'X')");
    db().execute("INSERT INTO SHCODET (CODSHS, LIMIT1) VALUES (5, 0), (6, 0), (9, 0)");
    EXPECT_TRUE(importer::CheckShsLimit());
    // On 2.x the mark goes to SHCODET, judged by the RTRC row of the same number. Code 9 has no
    // such row and stays at 0.
    EXPECT_THAT(rows("SELECT CODSHS, LIMIT1 FROM SHCODET ORDER BY CODSHS"), ElementsAre("5|1", "6|0", "9|0"));
}

}  // namespace
}  // namespace talvero::test
