// The SHCODE check: an unreadable table is made anew with the rows that can be copied; a table
// that is only held by another workstation keeps its rows.
#include "db/Database.h"
#include "upgrade/BlockProcedures.h"
#include "upgrade/NullFill.h"
#include "upgrade/ShcodeRebuild.h"
#include "upgrade/UpgradeRun.h"
#include "upgrade/UpgradeTestDatabase.h"
#include "support/CaseName.h"

#include <sqlite3.h>

namespace talvero::db::upgrade::test {
namespace {

// error is the number the database layer raises and engineCode the SQLite result code beneath it.
// Both are needed, because several cases share kUnspecifiedError and differ only in the engine
// code.
struct RebuildCase {
    const char* name;
    long error;
    int engineCode;
    bool rebuild;
};

class ShcodeRebuildDecision : public ::testing::TestWithParam<RebuildCase> {};

TEST_P(ShcodeRebuildDecision, OnlyAnUnreadableTableIsRebuilt)
{
    EXPECT_EQ(ShcodeNeedsRebuild(GetParam().error, GetParam().engineCode), GetParam().rebuild);
}

// With kUnspecifiedError, code 0 or SQLITE_CORRUPT asks for a rebuild, while SQLITE_BUSY and
// SQLITE_LOCKED do not. SQLITE_BUSY_SNAPSHOT is an extended code whose low byte is SQLITE_BUSY, so
// comparing the full code with SQLITE_BUSY alone would take a held table for an unreadable one.
INSTANTIATE_TEST_SUITE_P(Shcode, ShcodeRebuildDecision,
                         ::testing::Values(RebuildCase{"Unspecified", kUnspecifiedError, 0, true},
                                           RebuildCase{"Corrupt", kUnspecifiedError, SQLITE_CORRUPT, true},
                                           RebuildCase{"Busy", kUnspecifiedError, SQLITE_BUSY, false},
                                           RebuildCase{"BusySnapshot", kUnspecifiedError, SQLITE_BUSY_SNAPSHOT, false},
                                           RebuildCase{"Locked", kUnspecifiedError, SQLITE_LOCKED, false},
                                           RebuildCase{"TableMissing", -2147217865, SQLITE_ERROR, false},
                                           RebuildCase{"NoError", 0, 0, false}),
                         talvero::test::CaseName{});

using ShcodeCheck = UpgradeTest;

TEST_F(ShcodeCheck, RebuildKeepsTheRowsAndBringsTheFiveColumns)
{
    // GMERCE is left out here, so the rebuild has to supply the fifth column itself.
    exec(QStringLiteral("CREATE TABLE SHCODE (CODREP LONG,CODPLU LONG,SHCODE LONG,FLAG LONG)"));
    exec(QStringLiteral("INSERT INTO SHCODE (CODREP,CODPLU,SHCODE,FLAG) VALUES (1,10,5,1)"));
    exec(QStringLiteral("INSERT INTO SHCODE (CODREP,CODPLU,SHCODE,FLAG) VALUES (2,20,6,0)"));
    UpgradeRun run;
    RebuildShcode(run);
    EXPECT_EQ(columnNames(QStringLiteral("SHCODE")), (QStringList{"CODREP", "CODPLU", "SHCODE", "FLAG", "GMERCE"}));
    // The old table had no GMERCE to copy from, so both rows read Null there while their four old
    // values stay as they were.
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM SHCODE ORDER BY CODREP")),
              (QList<QStringList>{{"1", "10", "5", "1", "<null>"}, {"2", "20", "6", "0", "<null>"}}));
    EXPECT_FALSE(tableExists(QStringLiteral("SHCODE_REBUILD")));
}

TEST_F(ShcodeCheck, ATableHeldByAnotherWorkstationKeepsItsRows)
{
    exec(QStringLiteral("CREATE TABLE SHCODE (CODREP LONG,CODPLU LONG,SHCODE LONG,FLAG LONG,GMERCE INTEGER)"));
    exec(QStringLiteral("INSERT INTO SHCODE (CODREP,CODPLU,SHCODE,FLAG) VALUES (1,10,5,1)"));
    // SQLite locks work between connections, even inside one process, so a second raw handle on
    // the same shop.db can play the other workstation.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(folder_.file(QStringLiteral("shop.db")).toUtf8().constData(), &other), SQLITE_OK);
    // EXCLUSIVE takes the lock at BEGIN instead of at the first write, so it is already held when
    // CheckShcode runs.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_busy_timeout(DbConnection().handle(), 50);  // no need to wait the usual seconds here
    UpgradeRun run;
    CheckShcode(run);
    // The lock is given up before the rows are read back; otherwise the check itself could meet
    // it.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(rows(QStringLiteral("SELECT CODREP, CODPLU, SHCODE, FLAG FROM SHCODE")),
              (QList<QStringList>{{"1", "10", "5", "1"}}));
}

struct NumberCase {
    const char* name;
    basic::Variant value;
    std::optional<QString> text;
};

class SqlNumberText : public ::testing::TestWithParam<NumberCase> {};

// Both sides are optionals: a refused value equals only std::nullopt, so an empty string would not
// pass for a refusal.
TEST_P(SqlNumberText, OnlyNumbersReachTheStatement) { EXPECT_EQ(SqlNumber(GetParam().value), GetParam().text); }

// A whole double loses its decimals (12.0 gives 12) and numeric text loses its blanks (" 7 " gives
// 7). "1 OR 1=1" starts with a digit and is still refused, so the whole text has to be a number.
// Null and Empty give no text either, rather than 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, SqlNumberText,
    ::testing::Values(NumberCase{"Long", basic::Variant(int32_t(45000)), QStringLiteral("45000")},
                      NumberCase{"Negative", basic::Variant(int16_t(-3)), QStringLiteral("-3")},
                      NumberCase{"WholeDouble", basic::Variant(12.0), QStringLiteral("12")},
                      NumberCase{"Fraction", basic::Variant(1.5), QStringLiteral("1.5")},
                      NumberCase{"NumericText", basic::Variant(QStringLiteral(" 7 ")), QStringLiteral("7")},
                      NumberCase{"InjectedText", basic::Variant(QStringLiteral("1 OR 1=1")), std::nullopt},
                      NumberCase{"Null", basic::Variant::null(), std::nullopt},
                      NumberCase{"Empty", basic::Variant(), std::nullopt}),
    talvero::test::CaseName{});

}  // namespace
}  // namespace talvero::db::upgrade::test
