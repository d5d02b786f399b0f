// The deferred "SET FLAG = 0" statements run with the value triggers off: only where no trigger
// could do anything, and the triggers are back for the next statement.
#include "db/TriggersSkipped.h"
#include "db/Connection.h"
#include "support/QtPrint.h"
#include "support/RawRows.h"
#include "support/ShopDatabase.h"

#include <sqlite3.h>

using namespace talvero;

namespace {

class TriggersSkippedTest : public test::ShopDatabaseTest {
protected:
    TriggersSkippedTest()
    {
        db().execute(QStringLiteral("CREATE TABLE N (K TEXT(5), A LONG, B LONG)"));
        db().execute(QStringLiteral("INSERT INTO N VALUES ('a', 1, 1), ('b', 2, 2)"));
    }
    // SEEN gets the key of each row whose A the named trigger of N sees updated.
    void watch(const char* trigger)
    {
        db().execute(QStringLiteral("CREATE TABLE SEEN (K TEXT(5))"));
        const QByteArray sql = QByteArray("CREATE TRIGGER \"") + trigger
            + "\" AFTER UPDATE OF A ON N BEGIN INSERT INTO SEEN VALUES (NEW.K); END";
        ASSERT_EQ(sqlite3_exec(db().handle(), sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    QList<QStringList> seen() { return test::RawRows(db().handle(), QStringLiteral("SELECT K FROM SEEN ORDER BY K")); }
    QList<QStringList> rows() { return test::RawRows(db().handle(), QStringLiteral("SELECT K, A, B FROM N ORDER BY K")); }
    void run(const QString& sql, bool skipped,
             db::TriggersSkipped::ChangeLog changeLog = db::TriggersSkipped::ChangeLog::Skipped)
    {
        const db::TriggersSkipped quiet(db(), sql, changeLog);
        EXPECT_EQ(quiet.skipped(), skipped) << sql.toStdString();
        db().execute(sql);
    }
};

struct ShapeCase {
    const char* sql;
    bool skipped;
};

class SkippedShapes : public TriggersSkippedTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(SkippedShapes, OnlyWholeNumberLiteralsSkipTheTriggers)
{
    run(QString::fromLatin1(GetParam().sql), GetParam().skipped);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, SkippedShapes,
    ::testing::Values(ShapeCase{"UPDATE N SET A = 0 WHERE K = 'a'", true}, ShapeCase{"update n set A=0,B = -3", true},
                      ShapeCase{"UPDATE N SET A = 0 WHERE Nz(A, 1) <> 2 AND Nz(A, 1) < 100 ", true},
                      ShapeCase{"UPDATE N SET A = 0.5 WHERE K = 'a'", false}, ShapeCase{"UPDATE N SET A = 1e2", false},
                      ShapeCase{"UPDATE N SET A = A - 100 WHERE A >= 100", false},
                      ShapeCase{"UPDATE N SET A = 0 + 1", false}, ShapeCase{"UPDATE N SET K = 'c' WHERE A = 1", false},
                      ShapeCase{"UPDATE N SET A = 0, B = B / 2", false}, ShapeCase{"DELETE FROM N WHERE A = 0", false}));

TEST_F(TriggersSkippedTest, TheRowsAreThoseOfARunWithTriggersAndTheTriggersComeBack)
{
    run(QStringLiteral("UPDATE N SET A = 0, B = 7 WHERE K = 'a'"), true);
    EXPECT_EQ(rows(), (QList<QStringList>{{"a", "0", "7"}, {"b", "2", "2"}}));
    // The next fraction is rounded half to even again, by this program and by another client.
    run(QStringLiteral("UPDATE N SET A = 2.5 WHERE K = 'a'"), false);
    ASSERT_EQ(sqlite3_exec(db().handle(), "UPDATE N SET B = 3.5 WHERE K = 'b'", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(rows(), (QList<QStringList>{{"a", "2", "7"}, {"b", "2", "4"}}));
}

TEST_F(TriggersSkippedTest, ATableWithATriggerOfAnotherKindKeepsItsTriggers)
{
    watch("N_SEEN");
    run(QStringLiteral("UPDATE N SET A = 0"), false);
    EXPECT_EQ(seen(), (QList<QStringList>{{"a"}, {"b"}}));
}

// The change log's own triggers go with the value triggers for a flag set in step; the upgrade's
// defaults keep them (and so every trigger of that table). A table without triggers has none to skip.
TEST_F(TriggersSkippedTest, TheChangeLogIsSkippedOnlyWhenAsked)
{
    watch("talvero$changelog$N$upd");
    run(QStringLiteral("UPDATE N SET A = 0 WHERE K = 'a'"), false, db::TriggersSkipped::ChangeLog::Kept);
    EXPECT_EQ(seen(), (QList<QStringList>{{"a"}}));
    run(QStringLiteral("UPDATE N SET A = 1 WHERE K = 'b'"), true);
    EXPECT_EQ(seen(), (QList<QStringList>{{"a"}}));
    run(QStringLiteral("UPDATE SEEN SET K = 0"), false, db::TriggersSkipped::ChangeLog::Kept);
}

// A run of statements leaves a whole-number UPDATE's value triggers on unless its caller asks.
TEST_F(TriggersSkippedTest, ARunOfStatementsSkipsTheValueTriggersOnlyWhenAsked)
{
    watch("N$values$seen");
    const std::pair<db::WholeNumberUpdates, QList<QStringList>> runs[] = {
        {db::WholeNumberUpdates::WithTriggers, {{"a"}, {"b"}}},
        {db::WholeNumberUpdates::ValueTriggersSkipped, {}},
    };
    for (const auto& [wholeNumbers, expected] : runs) {
        SCOPED_TRACE(int(wholeNumbers));
        db().execute(QStringLiteral("DELETE FROM SEEN"));
        const QList<std::exception_ptr> errors = db().executeEach({QStringLiteral("UPDATE N SET A = 0")}, wholeNumbers);
        EXPECT_EQ(errors, QList<std::exception_ptr>{nullptr});
        EXPECT_EQ(seen(), expected);
    }
}

// A statement the caller vouches for skips them also on a table with no trigger yet, whose value
// triggers that statement may make before it runs; the shape rule leaves such a table alone.
TEST_F(TriggersSkippedTest, AVouchedStatementSkipsTriggersNotMadeYet)
{
    ASSERT_EQ(sqlite3_exec(db().handle(), "CREATE TABLE M (A INTEGER)", nullptr, nullptr, nullptr), SQLITE_OK);
    using Skipped = db::TriggersSkipped;
    EXPECT_TRUE(Skipped(db(), Skipped::Table{QStringLiteral("M")}, Skipped::ChangeLog::Kept).skipped());
    EXPECT_FALSE(Skipped(db(), QStringLiteral("UPDATE M SET A = 0"), Skipped::ChangeLog::Kept).skipped());
    EXPECT_TRUE(Skipped(db(), Skipped::Table{QStringLiteral("N")}, Skipped::ChangeLog::Kept).skipped());
    EXPECT_FALSE(Skipped(db(), Skipped::Table{QString()}, Skipped::ChangeLog::Kept).skipped());
    // The triggers are back once it goes.
    run(QStringLiteral("UPDATE N SET A = 2.5 WHERE K = 'a'"), false);
    EXPECT_EQ(rows(), (QList<QStringList>{{"a", "2", "1"}, {"b", "2", "2"}}));
}

// A walk writing several tables turns the connection's triggers off only where every one of them
// has value triggers only: the change log of one keeps them all on, for the other table too.
TEST_F(TriggersSkippedTest, ATableOfAWalkWithAChangeLogKeepsTheTriggersOfAll)
{
    ASSERT_EQ(sqlite3_exec(db().handle(), "CREATE TABLE M (A LONG)", nullptr, nullptr, nullptr), SQLITE_OK);
    using Skipped = db::TriggersSkipped;
    const QList<Skipped::Table> both{{QStringLiteral("M")}, {QStringLiteral("N")}};
    EXPECT_TRUE(Skipped(db(), both, Skipped::ChangeLog::Kept).skipped());
    watch("talvero$changelog$N$upd");
    {
        const Skipped quiet(db(), both, Skipped::ChangeLog::Kept);
        EXPECT_FALSE(quiet.skipped());
        db().execute(QStringLiteral("UPDATE N SET A = 0 WHERE K = 'a'"));
    }
    EXPECT_EQ(seen(), (QList<QStringList>{{"a"}}));
    {
        const Skipped quiet(db(), both, Skipped::ChangeLog::Skipped);
        EXPECT_TRUE(quiet.skipped());
        db().execute(QStringLiteral("UPDATE N SET A = 0 WHERE K = 'b'"));
    }
    EXPECT_EQ(seen(), (QList<QStringList>{{"a"}}));
    run(QStringLiteral("UPDATE N SET A = 2.5 WHERE K = 'a'"), false);  // back on after the walk
    EXPECT_EQ(rows(), (QList<QStringList>{{"a", "2", "1"}, {"b", "0", "2"}}));
}

}  // namespace
