// Defaults written in one pass over a table end as the statements one by one: with the value
// triggers off a fraction stored before them stays as it is; where a trigger of another kind
// keeps them on, the statements run one by one and the fraction is still left alone.
#include "upgrade/UpgradeRun.h"
#include "upgrade/ladder/LadderSql.h"
#include "support/RawRows.h"
#include "support/ShopDatabase.h"

#include <sqlite3.h>

namespace talvero::db::upgrade::test {
namespace {

class WholeNumbersInOnePass : public talvero::test::ShopDatabaseTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WholeNumbersInOnePass, EndsAsTheStatementsOneByOne)
{
    const bool changeLog = GetParam();
    db().execute(QStringLiteral("CREATE TABLE N (K TEXT(5), A LONG, B LONG)"));
    db().execute(QStringLiteral("CREATE TABLE SEEN (K TEXT(5))"));
    db().execute(QStringLiteral("INSERT INTO N (K, A) VALUES ('a', Null), ('b', 3)"));
    // A fraction stored by an older program, as no trigger of this one would leave it.
    int was = 0;
    sqlite3_db_config(db().handle(), SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, &was);
    talvero::test::RawExecUnchecked(db().handle(), QStringLiteral("UPDATE N SET B = 2.5 WHERE K = 'a'"));
    sqlite3_db_config(db().handle(), SQLITE_DBCONFIG_ENABLE_TRIGGER, 1, &was);
    if (changeLog)
        talvero::test::RawExecUnchecked(db().handle(),
                                        QStringLiteral("CREATE TRIGGER \"talvero$changelog$N$upd\" AFTER UPDATE ON N "
                                                       "BEGIN INSERT INTO SEEN VALUES (NEW.K); END"));
    UpgradeRun run;
    ladder::WholeNumbersInOnePass(run, QStringLiteral("N"),
                                  QStringLiteral("UPDATE N SET A = IIF(A IS NULL, 0, A), B = IIF(B IS NULL, 7, B)"),
                                  {QStringLiteral("UPDATE N SET A = 0 WHERE A IS NULL"),
                                   QStringLiteral("UPDATE N SET B = 7 WHERE B IS NULL")});
    EXPECT_EQ(talvero::test::JoinedRows(db().handle(), QStringLiteral("SELECT K, A, B FROM N ORDER BY K")),
              (QStringList{QStringLiteral("a|0|2.5"), QStringLiteral("b|3|7")}));
    // The change log notes each row once a statement wrote it, as before.
    EXPECT_EQ(talvero::test::JoinedRows(db().handle(), QStringLiteral("SELECT K FROM SEEN ORDER BY K")),
              changeLog ? (QStringList{QStringLiteral("a"), QStringLiteral("b")}) : QStringList{});
    // The triggers are back: the next fraction is rounded half to even.
    db().execute(QStringLiteral("UPDATE N SET A = 4.5 WHERE K = 'b'"));
    EXPECT_EQ(talvero::test::JoinedRows(db().handle(), QStringLiteral("SELECT A FROM N WHERE K = 'b'")),
              QStringList{QStringLiteral("4")});
}

using WholeNumbersInOnePassRefused = talvero::test::ShopDatabaseTest;

// A pass the database refuses as a whole leaves the defaults to the statements one by one.
TEST_F(WholeNumbersInOnePassRefused, LeavesTheDefaultsToTheStatementsOneByOne)
{
    db().execute(QStringLiteral("CREATE TABLE N (K TEXT(5), A LONG, B LONG)"));
    db().execute(QStringLiteral("INSERT INTO N (K) VALUES ('a')"));
    UpgradeRun run;
    ladder::WholeNumbersInOnePass(run, QStringLiteral("N"), QStringLiteral("UPDATE N SET A = 0, NOCOLUMN = 1"),
                                  {QStringLiteral("UPDATE N SET A = 0 WHERE A IS NULL"),
                                   QStringLiteral("UPDATE N SET B = 7 WHERE B IS NULL")});
    EXPECT_EQ(talvero::test::JoinedRows(db().handle(), QStringLiteral("SELECT K, A, B FROM N")),
              QStringList{QStringLiteral("a|0|7")});
}

INSTANTIATE_TEST_SUITE_P(Triggers, WholeNumbersInOnePass, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "WithAChangeLog" : "ValueTriggersOnly"; });

}  // namespace
}  // namespace talvero::db::upgrade::test
