// Serial numbers, short codes and the column row.
#include "platform/ui/Ui.h"
#include "state/Setup.h"
#include "lots/LotNumbering.h"
#include "lots/LotTables.h"
#include "common/ProgramAbort.h"
#include "lots/LotClosures.h"
#include "lots/TraceLookups.h"
#include "platform/basic/BasicError.h"
#include "support/HeldDatabase.h"

#include <functional>

#include "support/QtPrint.h"

using namespace talvero;
using namespace talvero::lots;
using settings::setup;

namespace {

class LotNumbering : public lots::test::LotTest {
protected:
    // Adds a lot in group 0, open and with flag 0 unless told otherwise. The serial number decides
    // which lot is the newest, not the order of the calls.
    void lot(int dept, int riga, int serial, int status = 0, int flag = 0)
    {
        exec(QStringLiteral("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD) VALUES (%1, 0, "
                            "%2, %3, %4, %5, 0)")
                 .arg(dept)
                 .arg(riga)
                 .arg(serial)
                 .arg(status)
                 .arg(flag));
    }
};

TEST_F(LotNumbering, EmptyTablesAndOnlyTheColumnRow)
{
    // With no rows the last short code is 1, the fallback, and not 0. Once row 0 exists the last
    // code is 0, and the next is 1 in both cases.
    EXPECT_EQ(GetNextRTRCSerialNumber(), "1");
    EXPECT_EQ(GetNextRTRCShortcode("1", "0"), 1);
    EXPECT_EQ(GetLastRTRCShortcode("1", "0"), 1);
    EXPECT_FALSE(isRigaZero("1", "0"));
    lot(1, 0, 0);
    EXPECT_EQ(GetNextRTRCShortcode("1", "0"), 1);
    EXPECT_EQ(GetLastRTRCShortcode("1", "0"), 0);
    EXPECT_TRUE(isRigaZero("1", "0"));
}

TEST_F(LotNumbering, SerialNumberIsNeverGivenTwice)
{
    // The highest number in use is looked for in three tables: 120 in RTRC, 300 in RTRC_REG and
    // 500 in SHORTCODE, so the next is 501. Looking at RTRC alone would give 121, which could
    // later clash with numbers kept elsewhere.
    lot(1, 3, 120);
    exec("INSERT INTO SHORTCODE (SERIALNUMBER, TIPOTRAN, TOTALEPESO, FLGELAB) VALUES (500, 12, 1, 0)");
    exec("INSERT INTO RTRC_REG (SERIALNUMBER, TIPOPESO, PESOCL) VALUES (300, 1, 1)");
    EXPECT_EQ(GetNextRTRCSerialNumber(), "501");
}

TEST_F(LotNumbering, ShortCodesFollowTheNewestLotAndWrapAfterTheHighest)
{
    // Row 3 has the higher serial number, so it is the newest lot and the next code is 4, although
    // row 50 is in use.
    lot(1, 50, 1);
    lot(1, 3, 2);
    EXPECT_EQ(GetNextRTRCShortcode("1", "0"), 4);
    EXPECT_EQ(GetLastRTRCShortcode("1", "0"), 3);
    // 99 is the highest short code, so the next one starts again at 1.
    lot(1, 99, 3);
    EXPECT_EQ(GetNextRTRCShortcode("1", "0"), 1);
    EXPECT_EQ(GetLastRTRCShortcode("1", "0"), 99);
    EXPECT_EQ(GetNextRTRCShortcode("2", "0"), 1);  // no row of that department
    EXPECT_EQ(GetNextRTRCShortcode("1 OR 1=1", "0"), 1);  // not a number: the fallback
    EXPECT_FALSE(isRigaZero("1; DROP TABLE RTRC", "0"));
}

// Another station holding the database: each read whose error answer is a number (row 1, column
// 0, no lot waiting, no row 0) raises it for its caller to tell; once free it reads.
TEST_F(LotNumbering, ReadsAnsweringANumberRaiseTheDatabaseHeld)
{
    setup().StampaChiusuraTrace = 1;
    exec("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, CODICE1) VALUES (1, 0, 0, 0, 0, 0, '1')");
    lot(1, 3, 5, 0, 1);
    const std::pair<const char*, std::function<int()>> reads[] = {
        {"GetNextRTRCShortcode", [] { return int(GetNextRTRCShortcode("1", "0")); }},
        {"GetLastRTRCShortcode", [] { return int(GetLastRTRCShortcode("1", "0")); }},
        {"isRigaZero", [] { return int(isRigaZero("1", "0")); }},
        {"GetColonnaLottoRep", [] { return int(lots::GetColonnaLottoRep("1", "0")); }},
        {"numtxlotto", [] { return int(numtxlotto()); }},
    };
    // In the order of reads. The values differ from the fallback answers, so a read that swallowed
    // the error and fell back could not pass for a good one.
    const int expected[] = {4, 3, 1, 1, 1};
    talvero::test::HeldDatabase other(db(), shop.databaseFile());
    int i = 0;
    for (const auto& [name, read] : reads) {
        EXPECT_TRUE(other.raisesBusy(read)) << name;
        EXPECT_EQ(read(), expected[i++]) << name;
    }
}

TEST_F(LotNumbering, SerialNumberFailureIsFatal)
{
    // Without this table the search for the highest serial number cannot be completed, and no
    // number may be given out.
    exec("DROP TABLE SHORTCODE");
    bool ended = false;
    // Replaces the end of the program with a flag, so that the test goes on after the fatal error.
    // The handler refers to a local variable and has to be taken out again before the test
    // returns.
    common::SetProgramEnd([&] { ended = true; });
    ui->answer(ui::mb::OK);
    GetNextRTRCSerialNumber();
    common::SetProgramEnd({});
    EXPECT_TRUE(ended);
    EXPECT_EQ(ui->boxes().front().title, "FATAL ERROR in GetNextRTRCSerialNumber()");
}

}  // namespace
