// The checksum of the lot on screen and the duplicate lot and label checks.
#include "platform/clock/FixedClock.h"
#include "state/Setup.h"
#include "lots/LotChecksums.h"
#include "lots/LotDuplicates.h"
#include "lots/LotTables.h"

#include "support/HeldDatabase.h"
#include "support/QtPrint.h"

using namespace talvero;
using namespace talvero::lots;
using settings::setup;

namespace {

// The worked example: columns 1, 2 and 4 selected, column 3 not; department 5, group 0.
LotEntry example()
{
    // Column 3 holds a text but neither flag, so a checksum that took it in by mistake would show.
    // The columns are filled in the order text, packaged, minced, code, bcode, and the blanks
    // around FR are there on purpose, to be trimmed.
    LotEntry e;
    e.department = "5";
    e.columns[0] = {"IT001234567", true, false, "1", ""};
    e.columns[1] = {"MANZO", false, true, "", ""};
    e.columns[2] = {"NOT SELECTED", false, false, "", ""};
    e.columns[3] = {" FR ", true, true, "", ""};
    e.row = "3";
    return e;
}

// The same day is written out again in checksumOf and in the SQL of the tests below, so all of
// them have to change together.
const QDate kDay(2026, 12, 20);

class LotEntryChecksum : public lots::test::LotTest {
protected:
    // CheckExistRTRC, CheckExist and SalvaLettura get no day as an argument. A test changes the
    // day they work on by moving this clock.
    clock::FixedClock clock{QDateTime(kDay, QTime(10, 0))};
    // Department 5 and group 0 are passed as fixed texts, so changing e.department does not reach
    // this checksum. The P.Q.C. flag goes in as "1" or "0".
    QString checksumOf(const LotEntry& e) { return CalcChecksum32(e, "5", "0", e.pqc ? "1" : "0", "20/12/2026"); }
};

TEST_F(LotEntryChecksum, WorkedExampleWithAndWithoutTheLoadingDay)
{
    // With the setting at 1 the loading day enters the checksum, with 0 it stays out. Nothing else
    // differs between the two expected values, which other tests here reuse as stored checksums.
    setup().IngresVincoloData = 1;
    EXPECT_EQ(checksumOf(example()), "14B2DDF1");
    setup().IngresVincoloData = 0;
    EXPECT_EQ(checksumOf(example()), "6447E04B");
}

TEST_F(LotEntryChecksum, ColumnsThatCountAndColumnsThatDoNot)
{
    // With both flags off on every column nothing is left to sum, and the result is eight zeros,
    // not an empty text.
    LotEntry none = example();
    for (LotColumn& c : none.columns)
        c.packaged = c.minced = false;
    EXPECT_EQ(checksumOf(none), "00000000");
    // The flags still stand here: bcode 99 alone takes a column out of the 32-bit checksum.
    LotEntry code99 = example();
    for (LotColumn& c : code99.columns)
        c.bcode = "99";
    EXPECT_EQ(checksumOf(code99), "00000000");
    // Blanks around a text are trimmed before it is summed, while a blank inside it counts, as MAN
    // ZO shows next.
    LotEntry blanks = example();
    blanks.columns[1].text = "  MANZO ";
    EXPECT_EQ(checksumOf(blanks), checksumOf(example()));
    LotEntry inside = example();
    inside.columns[1].text = "MAN ZO";
    EXPECT_NE(checksumOf(inside), checksumOf(example()));
    // Columns 1 and 2 run together as 123 in both entries, so where one text ends and the next
    // begins is lost.
    LotEntry a = example(), b = example();
    a.columns[0].text = "12", a.columns[1].text = "3";
    b.columns[0].text = "1", b.columns[1].text = "23";
    EXPECT_EQ(checksumOf(a), checksumOf(b));  // no separators
    LotEntry pqc = example();
    pqc.pqc = true;
    EXPECT_NE(checksumOf(pqc), checksumOf(example()));
}

TEST_F(LotEntryChecksum, SixteenBitFormTakesTheFlaggedColumnsWhateverTheirCodes)
{
    // Unlike the 32-bit form, this one gives four characters, and an empty text when no column is
    // flagged. Code 99 on column 1 leaves the value as it was.
    LotEntry e = example();
    const QString before = CalcChecksum(e);
    EXPECT_EQ(before.size(), 4);
    e.columns[0].code = "99";
    EXPECT_EQ(CalcChecksum(e), before);
    for (LotColumn& c : e.columns)
        c.packaged = c.minced = false;
    EXPECT_EQ(CalcChecksum(e), QString());
}

TEST_F(LotEntryChecksum, TheWindowAndTheUpgradeAgreeOnALotLoadedToday)
{
    setup().IngresVincoloData = 1;
    // NORM and MACI carry two characters per column: AA0000AA flags columns 1 and 4 as packaged,
    // 00AA00AA columns 2 and 4 as minced, which are the flags of example(). CHECKSUM is left out
    // so that the update has to work it out.
    exec("INSERT INTO RTRC (RIGA, STATUS, FLAG, SERIALNUMBER, CODREP, CODGM, PQCCOL, DATA_CARICO, NORM, MACI, RIGA1, "
         "RIGA2, RIGA3, "
         "RIGA4, CODICE1) VALUES (3, 0, 1, 7, 5, 0, 0, #2026/12/20#, 'AA0000AA', '00AA00AA', 'IT001234567', 'MANZO', "
         "'NOT SELECTED', ' FR ', '1')");
    UpdateRTRC_Checksum32(true);
    // The value computed from the stored row is the one checksumOf gives for the window's entry.
    // If the two ever differed, the duplicate search would miss lots whose checksum came from the
    // update.
    EXPECT_EQ(value("SELECT CHECKSUM FROM RTRC WHERE SERIALNUMBER = 7"), "14B2DDF1");
    db::Recordset rs;
    // Serial number 0 asks for a search by checksum. The recordset comes back open on the lot
    // found, so it is read and then closed before the next search.
    EXPECT_TRUE(CheckExistRTRC(example(), rs, 0));
    EXPECT_EQ(rs.field(QStringLiteral("SERIALNUMBER")).toString(), "7");
    rs.close();
    // Another row of the same department and group is found too; a closed or deleted lot is not.
    LotEntry elsewhere = example();
    elsewhere.row = "9";
    EXPECT_TRUE(CheckExistRTRC(elsewhere, rs, 0));
    rs.close();
    exec("UPDATE RTRC SET STATUS = 10");
    EXPECT_FALSE(CheckExistRTRC(example(), rs, 0));
    EXPECT_TRUE(CheckExistRTRC(example(), rs, 7));  // by serial number: any state
    rs.close();
    clock.set(QDateTime(kDay.addDays(1), QTime(10, 0)));
    EXPECT_FALSE(CheckExistRTRC(example(), rs, 0));
}

TEST_F(LotEntryChecksum, DuplicateSearchRefusesRowZeroAndPlacesThatAreNoNumbers)
{
    db::Recordset rs;
    LotEntry zero = example();
    zero.row = "0";
    EXPECT_FALSE(CheckExistRTRC(zero, rs, 0));
    LotEntry injected = example();
    injected.department = "5 OR 1=1";
    // The stored lot is in department 6. A search of department 5 misses it, but one that took the
    // department's text as SQL would reach every department.
    exec("INSERT INTO RTRC (RIGA, STATUS, FLAG, SERIALNUMBER, CODREP, CODGM, CHECKSUM) VALUES (3, 0, 1, 7, 6, 0, "
         "'6447E04B')");
    EXPECT_FALSE(CheckExistRTRC(injected, rs, 0));
}

TEST_F(LotEntryChecksum, LabelReadsAreRecordedTrimmedCutAndQuoted)
{
    const LotEntry e = example();
    // Trimmed, the label has 11 + 1 + 300 = 312 characters, more than the 250 that are stored, and
    // its apostrophe has to survive the SQL text.
    const QString label = "  L'ETICHETTA " + QString(300, 'X');
    EXPECT_FALSE(CheckExist(e, label));
    SalvaLettura(label);
    EXPECT_EQ(value("SELECT LEN(RDTEXT) FROM TRCREAD"), "250");
    EXPECT_TRUE(CheckExist(e, label));
    // StoredLabelText already fills the 250 characters, so what is added falls past the cut and
    // the two labels count as the same.
    EXPECT_TRUE(CheckExist(e, StoredLabelText(label) + "DIFFERS AFTER 250"));
    // Bound to the day: yesterday's read is no duplicate today.
    setup().IngresVincoloData = 1;
    clock.set(QDateTime(kDay.addDays(1), QTime(10, 0)));
    EXPECT_FALSE(CheckExist(e, label));
    // Back on the first day the read is found again: the row was there all along and only the day
    // compared had changed.
    clock.set(QDateTime(kDay, QTime(10, 0)));
    EXPECT_TRUE(CheckExist(e, label));
    // Blank labels are never duplicates and never recorded; row 0 never asks.
    SalvaLettura("   ");
    EXPECT_EQ(value("SELECT COUNT(*) FROM TRCREAD"), "1");
    EXPECT_FALSE(CheckExist(e, "   "));
    // The label is on record and was just found for row 3, so the answer here comes from the row
    // number alone.
    LotEntry zero = e;
    zero.row = "0";
    EXPECT_FALSE(CheckExist(zero, label));
}

// Another station holding the database: neither check answers "not found" (a duplicate lot or a
// label acquired twice would get in); each raises the busy error for its caller to tell.
TEST_F(LotEntryChecksum, HeldDatabaseRaisesInPlaceOfNotFound)
{
    // The checksum is that of example() without the loading day, so the search has a lot to find
    // once the database is free.
    exec("INSERT INTO RTRC (RIGA, STATUS, FLAG, SERIALNUMBER, CODREP, CODGM, CHECKSUM) VALUES (3, 0, 1, 7, 5, 0, "
         "'6447E04B')");
    SalvaLettura("L1");
    talvero::test::HeldDatabase other(db(), shop.databaseFile());
    db::Recordset rs;
    const std::pair<const char*, std::function<bool()>> checks[] = {
        {"CheckExistRTRC", [&] { return CheckExistRTRC(example(), rs, 0); }},
        {"CheckExistRTRCBySerial", [&] { return CheckExistRTRC(example(), rs, 7); }},
        {"CheckExist", [&] { return CheckExist(example(), "L1"); }},
    };
    // Every check runs twice: held, it must raise and still leave the hourglass off; free again,
    // it must find its row, which shows that the error came from the lock and not from missing
    // data.
    for (const auto& [name, check] : checks) {
        EXPECT_TRUE(other.raisesBusy(check)) << name;
        EXPECT_FALSE(ui->hourglass()) << name;
        EXPECT_TRUE(check()) << name;
        // The two lot searches share rs, so it is closed before the next one opens it.
        rs.close();
    }
}

}  // namespace
