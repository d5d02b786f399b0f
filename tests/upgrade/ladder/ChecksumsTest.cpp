// Batch checksums on a database at today's schema.
#include "upgrade/ladder/Checksums.h"
#include "upgrade/ladder/LadderFixture.h"
#include "platform/clock/FixedClock.h"
#include "state/Setup.h"

namespace talvero::db::upgrade::test {
namespace {

// The strings go into the INSERT as they stand, so each brings its own SQL quotes. crc16 is the
// text left in CHECKSUM by InitRTRC_Checksum, crc32 the one left by UpdateRTRC_Checksum32.
struct ChecksumCase {
    const char* name;
    const char* norm;
    const char* maci;
    const char* texts;  // RIGA1, RIGA2, RIGA3 as SQL values
    const char* codes;  // CODICE1, BCODICE3 as SQL values
    const char* crc16;
    const char* crc32;
};

class ChecksumTest : public LadderTest {
protected:
    void SetUp() override
    {
        LadderTest::SetUp();
        climbTo(42000);
    }
    // texts must hold exactly three SQL values and codes exactly two: with the other arguments and
    // the fixed 1 and 0,1,2 they fill the fourteen columns. RIGA is 1 in each row, so only the
    // serial number tells batches apart.
    void batch(int serial, const QString& norm, const QString& maci, const QString& texts, const QString& codes,
               int status = 0, const QString& loaded = QStringLiteral("NULL"))
    {
        exec(QStringLiteral("INSERT INTO RTRC (RIGA,SERIALNUMBER,STATUS,NORM,MACI,RIGA1,RIGA2,RIGA3,CODICE1,BCODICE3,"
                            "PQCCOL,CODREP,CODGM,DATA_CARICO) VALUES (1,%1,%2,%3,%4,%5,%6,0,1,2,%7)")
                 .arg(QString::number(serial), QString::number(status), norm, maci, texts, codes, loaded));
    }
    QString checksum(int serial)
    {
        return value(QStringLiteral("SELECT CHECKSUM FROM RTRC WHERE SERIALNUMBER = %1").arg(serial));
    }
};

class BatchChecksum : public ChecksumTest, public ::testing::WithParamInterface<ChecksumCase> {};

TEST_P(BatchChecksum, SixteenAndThirtyTwoBits)
{
    const ChecksumCase& c = GetParam();
    batch(300, QLatin1String(c.norm), QLatin1String(c.maci), QLatin1String(c.texts), QLatin1String(c.codes));
    InitRTRC_Checksum();
    EXPECT_EQ(checksum(300), QLatin1String(c.crc16));
    // Both routines write the same CHECKSUM column, so the 16-bit value has to be read before this
    // call replaces it.
    UpdateRTRC_Checksum32(true);
    EXPECT_EQ(checksum(300), QLatin1String(c.crc32));
}

// BB3D is the well-known CRC-16/ARC check value of 123456789, so nothing but the counting texts
// enters the 16-bit sum. Code99 and BlankColumnAddsNothing share 92EAB23E: a column left out
// weighs the same as a blank one. With no counting column both results are zeros, although PQCCOL,
// CODREP and CODGM are set.
INSTANTIATE_TEST_SUITE_P(
    Cases, BatchChecksum,
    ::testing::Values(
        // Columns 1 and 3 count; " abc" and "12" are fed, then PQCCOL 0, CODREP 1, CODGM 2.
        ChecksumCase{"WorkedExample", "'AA00AA000000'", "'000000'", "' abc','zzz','12'", "NULL,NULL", "2BC6",
                     "07A84DCA"},
        ChecksumCase{"CheckValue", "'AA'", "''", "'123456789','x','y'", "NULL,NULL", "BB3D", "5D34EB96"},
        ChecksumCase{"NoCountingColumn", "'0000'", "'00'", "'abc','zzz','12'", "NULL,NULL", "0000", "00000000"},
        // A lone last character c is the pair 0c; MACI counts as much as NORM.
        ChecksumCase{"ShortFlags", "'AA00A'", "''", "'abc','zzz','12'", "NULL,NULL", "2BC6", "07A84DCA"},
        ChecksumCase{"FlagsInMaci", "'00'", "'AA00AA'", "'abc','zzz','12'", "NULL,NULL", "2BC6", "07A84DCA"},
        // Code 99 leaves column 3 out of the 32-bit checksum only, however it is written.
        ChecksumCase{"Code99", "'AA00AA'", "''", "'abc','zzz','12'", "NULL,' 099'", "2BC6", "92EAB23E"},
        ChecksumCase{"BlankColumnAddsNothing", "'AA00AA'", "''", "'abc','zzz','   '", "NULL,NULL", "9738", "92EAB23E"}),
    [](const auto& info) { return std::string(info.param.name); });

// Status 6 is passed over by the 16-bit routine but taken by the 32-bit one; status 10 is passed
// over by both.
TEST_F(ChecksumTest, OnlyOpenBatchesAreTaken)
{
    batch(301, QStringLiteral("'AA'"), QStringLiteral("''"), QStringLiteral("'abc',NULL,NULL"),
          QStringLiteral("NULL,NULL"), 6);
    batch(302, QStringLiteral("'AA'"), QStringLiteral("''"), QStringLiteral("'abc',NULL,NULL"),
          QStringLiteral("NULL,NULL"), 10);
    // The marker makes a skipped row visible: it still reads OLD afterwards.
    exec(QStringLiteral("UPDATE RTRC SET CHECKSUM = 'OLD'"));
    InitRTRC_Checksum();
    EXPECT_EQ(checksum(301), "OLD");
    UpdateRTRC_Checksum32(true);
    EXPECT_NE(checksum(301), "OLD");
    EXPECT_EQ(checksum(302), "OLD");
}

TEST_F(ChecksumTest, TheLoadDateCountsWhenBatchesAreBoundToIt)
{
    settings::setup().IngresVincoloData = 1;
    batch(303, QStringLiteral("'AA00AA'"), QStringLiteral("''"), QStringLiteral("'abc','zzz','12'"),
          QStringLiteral("NULL,NULL"), 0, QStringLiteral("#2009/03/01#"));
    // Same contents as batch 303 but with the default NULL load date, so any difference between
    // their checksums comes from the date.
    batch(304, QStringLiteral("'AA00AA'"), QStringLiteral("''"), QStringLiteral("'abc','zzz','12'"),
          QStringLiteral("NULL,NULL"));
    // The day is fixed and later moved on by one, so a checksum that put today's date in place of
    // the missing one would change between the two runs.
    clock::FixedClock clock(QDateTime(QDate(2026, 12, 21), QTime(9, 0)));
    UpdateRTRC_Checksum32(true);
    EXPECT_EQ(checksum(303), "18DB5839");  // abc 12 01/03/2009 0 1 2
    const QString withoutDate = checksum(304);
    // A batch without a load date keeps one checksum from day to day.
    clock.set(QDateTime(QDate(2026, 12, 22), QTime(9, 0)));
    UpdateRTRC_Checksum32(true);
    EXPECT_EQ(checksum(304), withoutDate);
    EXPECT_EQ(withoutDate, "07A84DCA");
}

}  // namespace
}  // namespace talvero::db::upgrade::test
