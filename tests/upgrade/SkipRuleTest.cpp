// The block relies on the database layer refusing what already exists or is missing; each of
// these statements must raise, so the error rule skips it and nothing changes.
#include "db/Database.h"
#include "upgrade/UpgradeRun.h"
#include "upgrade/UpgradeTestDatabase.h"
#include "support/CaseName.h"

namespace talvero::db::upgrade::test {
namespace {

struct RefusedCase {
    const char* name;
    const char* statement;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one UpgradeTest already has.
class RefusedStatement : public UpgradeTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedStatement, FailsAndIsSkipped)
{
    // The set-up gives each refused statement something to clash with: column B, index UNO, and
    // two rows with A = 1 that rule out a unique index on A. B differs between the rows, which
    // lets ORDER BY B tell them apart.
    exec(QStringLiteral("CREATE TABLE T (A LONG,B TEXT(20))"));
    exec(QStringLiteral("INSERT INTO T (A,B) VALUES (1,'x')"));
    exec(QStringLiteral("INSERT INTO T (A,B) VALUES (1,'y')"));
    exec(QStringLiteral("CREATE INDEX UNO ON T (A)"));
    UpgradeRun run;
    // The error does not leave command(): the caller sees false, and the number stays readable in
    // lastError().
    EXPECT_FALSE(run.command(QLatin1String(GetParam().statement)));
    EXPECT_NE(run.lastError(), 0);
    // This matters most for AddSeveralOneExisting, where C precedes the existing A in the list.
    // Adding the columns one by one without undoing them would leave C behind.
    EXPECT_EQ(columnNames(QStringLiteral("T")), (QStringList{"A", "B"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT A, B FROM T ORDER BY B")).size(), 2);
}

// CreateExistingIndex names column B although UNO covers A, so the clash is on the name within the
// table and not on the indexed columns.
INSTANTIATE_TEST_SUITE_P(
    SkipRule, RefusedStatement,
    ::testing::Values(RefusedCase{"CreateExistingTable", "CREATE TABLE T (A LONG)"},
                      RefusedCase{"AddExistingColumn", "ALTER TABLE T ADD COLUMN B TEXT(10)"},
                      RefusedCase{"AddSeveralOneExisting", "ALTER TABLE T ADD COLUMN C LONG,A LONG,D TEXT(4)"},
                      RefusedCase{"CreateExistingIndex", "CREATE INDEX UNO ON T (B)"},
                      RefusedCase{"UniqueIndexOverDuplicates", "CREATE UNIQUE INDEX DUE ON T (A)"},
                      RefusedCase{"DropMissingIndex", "DROP INDEX DUE ON T"},
                      RefusedCase{"DropIndexOfMissingTable", "DROP INDEX UNO ON MISSING"},
                      RefusedCase{"DropMissingTable", "DROP TABLE MISSING"},
                      RefusedCase{"AddColumnToMissingTable", "ALTER TABLE MISSING ADD COLUMN FLAG INTEGER;"},
                      RefusedCase{"UpdateMissingTable", "UPDATE MISSING SET FLAG = 0"},
                      RefusedCase{"IndexOnMissingColumn", "CREATE UNIQUE INDEX TRE ON T (A,KEYNUM);"}),
    talvero::test::CaseName{});

TEST_F(UpgradeTest, IndexNamesArePerTable)
{
    exec(QStringLiteral("CREATE TABLE T (A LONG)"));
    exec(QStringLiteral("CREATE TABLE U (A LONG)"));
    UpgradeRun run;
    // SQLite itself wants index names unique across the whole database, so two indexes called UNO
    // can exist only if the layer stores each under a name that depends on its table. Dropping the
    // one on U must then leave T's in place.
    EXPECT_TRUE(run.command(QStringLiteral("CREATE INDEX UNO ON T (A)")));
    EXPECT_TRUE(run.command(QStringLiteral("CREATE INDEX UNO ON U (A)")));
    EXPECT_TRUE(run.command(QStringLiteral("DROP INDEX UNO ON U")));
    EXPECT_TRUE(hasIndex(QStringLiteral("T"), QStringLiteral("UNO")));
    EXPECT_FALSE(hasIndex(QStringLiteral("U"), QStringLiteral("UNO")));
}

TEST_F(UpgradeTest, SeveralColumnsInOneStatementComeTogether)
{
    exec(QStringLiteral("CREATE TABLE T (A LONG)"));
    UpgradeRun run;
    // The counterpart of AddSeveralOneExisting: with no name taken, the columns arrive in the
    // order listed, and the closing semicolon is accepted.
    EXPECT_TRUE(run.command(QStringLiteral("ALTER TABLE T ADD COLUMN C LONG,D TEXT(4);")));
    EXPECT_EQ(columnNames(QStringLiteral("T")), (QStringList{"A", "C", "D"}));
}

TEST_F(UpgradeTest, AStepWhoseStatementsAllFailStillStoresItsValue)
{
    exec(QStringLiteral("CREATE TABLE WINVERSION (VERSIONE LONG)"));
    UpgradeRun run;
    // One failure goes through command() and one through connection(), so neither path may keep
    // storeVersion from writing 21045 afterwards.
    EXPECT_FALSE(run.command(QStringLiteral("ALTER TABLE MISSING ADD COLUMN A LONG")));
    EXPECT_FALSE(run.connection(QStringLiteral("UPDATE MISSING SET A = 0")));
    run.storeVersion(21045);
    EXPECT_EQ(storedVersions(), QList<int>{21045});
    EXPECT_EQ(GetVersion(), 21045);
}

}  // namespace
}  // namespace talvero::db::upgrade::test

namespace talvero::db::upgrade {
namespace {

TEST(UpgradeErrorRule, KeepsTheLastErrorAndGoesOn)
{
    UpgradeRun run;
    EXPECT_FALSE(run.step([] { throw basic::BasicError(3265, QStringLiteral("Elemento non trovato")); }));
    EXPECT_EQ(run.lastError(), 3265);
    EXPECT_TRUE(run.step([] {}));
    // A step that succeeds does not reset the number. Code that wants to know about one particular
    // step has to call clearLastError() before it.
    EXPECT_EQ(run.lastError(), 3265);
    // A standard exception carries no number of its own, so it is recorded as 51, whereas a
    // BasicError keeps the number it was thrown with.
    EXPECT_FALSE(run.step([] { throw std::runtime_error("no memory for the row"); }));
    EXPECT_EQ(run.lastError(), 51);
    run.clearLastError();
    EXPECT_EQ(run.lastError(), 0);
}

}  // namespace
}  // namespace talvero::db::upgrade
