// Number columns refuse text as the old engine did; the schema stays usable by any SQLite client.
#include "db/ErrorMap.h"
#include "db/SchemaEditor.h"
#include "support/QtPrint.h"
#include "support/RawRows.h"
#include "support/ShopDatabase.h"

#include <QFile>
#include <sqlite3.h>

using namespace talvero;
using basic::Variant;
using db::DbError;

namespace {

const char* const kNumberKinds[] = {"LONG", "INTEGER", "SHORT", "SINGLE", "DOUBLE", "YESNO", "COUNTER"};

class TypedColumns : public test::ShopDatabaseTest {
protected:
    long failureOf(const QString& sql, const QList<Variant>& values = {})
    {
        try {
            db().execute(sql, values);
        } catch (const DbError& e) {
            return e.number();
        }
        return 0;
    }
    // A table's value triggers, its name replaced by X, to compare with another table's.
    QList<QStringList> triggersOf(const QString& table)
    {
        return test::RawRows(db().handle(),
                             QStringLiteral("SELECT replace(name, '%1', 'X'), replace(sql, '%1', 'X') FROM sqlite_master "
                                            "WHERE type='trigger' AND tbl_name='%1' ORDER BY name")
                                 .arg(table));
    }
    QString log() const
    {
        QFile file(shop.file(QStringLiteral("LOG.APP")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
};

TEST_F(TypedColumns, TextThatIsNoNumberIsRefusedInEveryNumberKind)
{
    for (const char* kind : kNumberKinds) {
        SCOPED_TRACE(kind);
        db().execute(QStringLiteral("CREATE TABLE N (K %1, T TEXT(5))").arg(QLatin1String(kind)));
        for (const char* bad : {"12a", " ", ""}) {
            SCOPED_TRACE(bad);
            const QString text = QString::fromLatin1(bad);
            EXPECT_EQ(failureOf(QStringLiteral("INSERT INTO N (K) VALUES ('%1')").arg(text)),
                      db::err::DataTypeMismatch);
            EXPECT_EQ(failureOf(QStringLiteral("INSERT INTO N (K) VALUES (?)"), {Variant(text)}),
                      db::err::DataTypeMismatch);
        }
        db().execute(QStringLiteral("INSERT INTO N (K, T) VALUES ('12', 'a')"));
        EXPECT_EQ(failureOf(QStringLiteral("UPDATE N SET K = 'x1' WHERE T = 'a'")), db::err::DataTypeMismatch);
        EXPECT_EQ(test::RawRows(db().handle(), QStringLiteral("SELECT K = 12, typeof(K) IN ('integer','real') FROM N")),
                  (QList<QStringList>{{QStringLiteral("1"), QStringLiteral("1")}}));
        db().execute(QStringLiteral("DROP TABLE N"));
    }
}

TEST_F(TypedColumns, TheErrorHasTheOldText)
{
    db().execute(QStringLiteral("CREATE TABLE N (K LONG)"));
    try {
        db().execute(QStringLiteral("INSERT INTO N VALUES ('12a')"));
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.description(), QStringLiteral("Tipo di dati non corrispondente nell'espressione criterio."));
    }
}

TEST_F(TypedColumns, ARebuildAddsTheChecksKeepingAndListingRowsThatFailThem)
{
    // A table as an earlier version of the layer made it: no checks.
    QStringList columns;
    for (const char* kind : kNumberKinds)
        if (QLatin1String(kind) != QLatin1String("COUNTER"))
            columns << QStringLiteral("C%1 %1").arg(QLatin1String(kind));
    test::RawExecUnchecked(db().handle(),
                           QStringLiteral("CREATE TABLE OLD (ID INTEGER PRIMARY KEY AUTOINCREMENT, %1, T TEXT(5))")
                               .arg(columns.join(QStringLiteral(", "))));
    test::RawExecUnchecked(db().handle(),
                           QStringLiteral("INSERT INTO OLD (CLONG, CSINGLE, T) VALUES ('7', 'zz', 'a')"));
    test::RawExecUnchecked(
        db().handle(),
        QStringLiteral("INSERT INTO OLD (CINTEGER, CSHORT, CDOUBLE, CYESNO, T) VALUES ('1x', ' ', '', 'no', 'b')"));

    db::refreshTableChecks(db().handle(), QStringLiteral("OLD"));

    EXPECT_EQ(
        test::RawRows(
            db().handle(),
            QStringLiteral("SELECT ID, CLONG, CSINGLE, CINTEGER, CSHORT, CDOUBLE, CYESNO, T FROM OLD ORDER BY ID")),
        (QList<QStringList>{
            {"1", "7", "zz", "<null>", "<null>", "<null>", "<null>", "a"},
            {"2", "<null>", "<null>", "1x", " ", "", "no", "b"},
        }));
    const QString listed = log();
    // Column by column, in the table's order, and row by row within a column.
    qsizetype previous = -1;
    for (const char* line : {"riga 2: il campo CINTEGER contiene '1x'", "riga 2: il campo CSHORT contiene ' '",
                             "riga 1: il campo CSINGLE contiene 'zz'", "riga 2: il campo CDOUBLE contiene ''",
                             "riga 2: il campo CYESNO contiene 'no'"}) {
        const qsizetype at = listed.indexOf(QString::fromUtf8(line));
        EXPECT_GT(at, previous) << line << "\n" << listed.toStdString();
        previous = at;
    }
    EXPECT_FALSE(listed.contains(QLatin1String("CLONG")));
    for (const QString& column : {QStringLiteral("CLONG"), QStringLiteral("CSINGLE"), QStringLiteral("CINTEGER"),
                                  QStringLiteral("CSHORT"), QStringLiteral("CDOUBLE"), QStringLiteral("CYESNO")})
        EXPECT_EQ(failureOf(QStringLiteral("INSERT INTO OLD (%1) VALUES ('12a')").arg(column)),
                  db::err::DataTypeMismatch)
            << column.toStdString();
    db().execute(QStringLiteral("INSERT INTO OLD (CLONG, T) VALUES ('12', 'c')"));
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT CLONG FROM OLD WHERE T = 'c'")).toLong(), 12);
}

// A column added in place to a table of many rows (no rebuild) is added beside a row kept from
// before the number columns refused text, as a rebuild keeps it, and takes its own checks.
TEST_F(TypedColumns, AColumnAddedInPlaceLeavesARowKeptFromBeforeTheChecks)
{
    db().execute(QStringLiteral("CREATE TABLE MOLTE (N LONG, T TEXT(5))"));
    test::RawExecUnchecked(
        db().handle(),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2500) "
                       "INSERT INTO MOLTE SELECT CASE i WHEN 7 THEN 'vecchio' ELSE i END, 'a' FROM n"));
    db().execute(QStringLiteral("ALTER TABLE MOLTE ADD COLUMN M LONG"));
    EXPECT_EQ(test::RawRows(db().handle(), QStringLiteral("SELECT count(*), sum(N = 'vecchio'), count(M) FROM MOLTE")),
              (QList<QStringList>{{"2500", "1", "0"}}));
    EXPECT_EQ(failureOf(QStringLiteral("UPDATE MOLTE SET M = '12a'")), db::err::DataTypeMismatch);
}

// Another SQLite client (the sqlite3 shell, a backup or repair script) has none of the program's
// functions: every table of the shop database still takes rows from it.
TEST_F(TypedColumns, AClientWithoutTheProgramsFunctionsWritesEveryTable)
{
    db().execute(QStringLiteral("CREATE TABLE DATED (ID LONG, D DATETIME, N TEXT(10))"));
    db().execute(QStringLiteral("CREATE INDEX UNO ON DATED (N)"));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(shop.databaseFile().toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
    for (const QStringList& table : test::RawRows(
             other,
             QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"))) {
        const QByteArray sql = "INSERT INTO \"" + table[0].toUtf8() + "\" DEFAULT VALUES";
        sqlite3_stmt* stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(other, sql.constData(), -1, &stmt, nullptr), SQLITE_OK)
            << sql.constData() << ": " << sqlite3_errmsg(other);
        sqlite3_finalize(stmt);
    }
    // The triggers store the dates and whole numbers as the program does.
    ASSERT_EQ(sqlite3_exec(
                  other,
                  "INSERT INTO DATED VALUES (2.5, '21/12/2026 10:30', 'x'), (3.5, '2024-03-07', 'y'), (1, 'mai', 'z')",
                  nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(other);
    EXPECT_EQ(test::RawRows(other, QStringLiteral("SELECT ID, D FROM DATED ORDER BY N")),
              (QList<QStringList>{{"2", "2026-12-21 10:30:00"}, {"4", "2024-03-07 00:00:00"}, {"1", "mai"}}));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Its NOCASE folds ASCII only: the write on a table with a text key is noted for a reindex.
    EXPECT_EQ(test::RawRows(db().handle(), QStringLiteral("SELECT count(*) FROM \"%1\"").arg(db::reindexMarkerTable())),
              (QList<QStringList>{{"1"}}));
}

// An UPDATE by another client stores values as the program does, whichever columns it writes.
TEST_F(TypedColumns, AnotherClientsUpdatesAreStoredAsTheProgramStoresThem)
{
    db().execute(QStringLiteral("CREATE TABLE U (K TEXT(10), A LONG, B SHORT, D DATETIME, S SINGLE)"));
    db().execute(QStringLiteral("INSERT INTO U VALUES ('a', 1, 1, '2000-01-01 00:00:00', 1), ('b', 1, 1, Null, 1)"));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(shop.databaseFile().toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    struct Case {
        const char* set;
        const char* row;  // A, B, D, S of row 'a' after it
    };
    for (const Case& c : {
             Case{"A = 2.5", "2|1|2000-01-01 00:00:00|1"},
             Case{"A = 3.5, B = -2.5", "4|-2|2000-01-01 00:00:00|1"},
             Case{"B = '7'", "4|7|2000-01-01 00:00:00|1"},
             Case{"D = '21/12/2026 10:30', S = 2.5", "4|7|2026-12-21 10:30:00|2.5"},
             Case{"K = 'a', A = A + 0.5", "4|7|2026-12-21 10:30:00|2.5"},  // 4.5 to the even 4
             Case{"A = 5.5, D = '7.3.24'", "6|7|2024-03-07 00:00:00|2.5"},
         }) {
        SCOPED_TRACE(c.set);
        ASSERT_EQ(sqlite3_exec(other, (QByteArray("UPDATE U SET ") + c.set + " WHERE K = 'a'").constData(), nullptr,
                               nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(other);
        EXPECT_EQ(test::RawRows(other, QStringLiteral("SELECT A || '|' || B || '|' || D || '|' || S FROM U WHERE K = 'a'")),
                  (QList<QStringList>{{QString::fromLatin1(c.row)}}));
    }
    EXPECT_NE(sqlite3_exec(other, "UPDATE U SET A = '12a' WHERE K = 'b'", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(test::RawRows(other, QStringLiteral("SELECT A, typeof(A) FROM U WHERE K = 'b'")),
              (QList<QStringList>{{"1", "integer"}}));
    sqlite3_close(other);
}

// A date's conversion waits behind a view of its own: the view goes with its column and its table,
// and a table rebuilt keeps converting.
TEST_F(TypedColumns, ADatesViewGoesWithItsColumnAndItsTable)
{
    const auto views = [this] {
        return test::RawRows(
            db().handle(),
            QStringLiteral("SELECT name FROM sqlite_master WHERE type='view' AND name GLOB '*$V$*' ORDER BY 1"));
    };
    db().execute(QStringLiteral("CREATE TABLE V (K TEXT(10), D DATETIME, E DATE)"));
    db().execute(QStringLiteral("INSERT INTO V VALUES ('a', Null, Null)"));
    EXPECT_EQ(views(), (QList<QStringList>{{"talvero$values$V$D"}, {"talvero$values$V$E"}}));
    EXPECT_FALSE(db().tableNames().contains(QStringLiteral("talvero$values$V$D")));
    db().execute(QStringLiteral("ALTER TABLE V DROP COLUMN E"));
    db().execute(QStringLiteral("ALTER TABLE V ALTER COLUMN K TEXT(20)"));
    EXPECT_EQ(views(), (QList<QStringList>{{"talvero$values$V$D"}}));
    db().execute(QStringLiteral("UPDATE V SET D = '7.3.24'"));
    EXPECT_EQ(test::RawRows(db().handle(), QStringLiteral("SELECT D FROM V")),
              (QList<QStringList>{{"2024-03-07 00:00:00"}}));
    db().execute(QStringLiteral("DROP TABLE V"));
    EXPECT_EQ(views(), QList<QStringList>{});
}

// The INSERT trigger looks at all the whole-number columns at once: a fraction is rounded beside
// Null and beside numbers whose sum leaves the integers, and a text date is read whatever the numbers.
TEST_F(TypedColumns, AnotherClientsInsertsAreStoredAsTheProgramStoresThemWhateverTheOtherColumnsHold)
{
    db().execute(QStringLiteral("CREATE TABLE W (K TEXT(10), A LONG, B SHORT, C INTEGER, D DATETIME, S SINGLE)"));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(shop.databaseFile().toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "INSERT INTO W VALUES ('a', Null, 2.5, Null, Null, 0.5),"
                           " ('b', 9223372036854775807, 1, -3.5, '2026-12-21 10:30:00', 1),"
                           " ('c', 1, 2, 3, '21/12/2026', Null),"
                           " ('d', -0.5, Null, 7, 45000, 2.5)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(other);
    EXPECT_EQ(test::RawRows(other, QStringLiteral("SELECT K, quote(A), quote(B), quote(C), quote(D), quote(S) FROM W "
                                                  "ORDER BY K")),
              (QList<QStringList>{{"a", "NULL", "2", "NULL", "NULL", "0.5"},
                                  {"b", "9223372036854775807", "1", "-4", "'2026-12-21 10:30:00'", "1"},
                                  {"c", "1", "2", "3", "'2026-12-21 00:00:00'", "NULL"},
                                  {"d", "0", "NULL", "7", "45000", "2.5"}}));
    sqlite3_close(other);
}
// Inside a transaction a table's triggers are made once after its definitions: before the next
// statement on rows and at the commit, the same triggers as definitions outside one make.
TEST_F(TypedColumns, DefinitionsInATransactionGiveTheirTablesTriggersBeforeRowsAndAtTheCommit)
{
    db().execute(QStringLiteral("CREATE TABLE PLAIN (K LONG, D DATETIME)"));
    db().execute(QStringLiteral("ALTER TABLE PLAIN ADD COLUMN L LONG"));
    db().execute(QStringLiteral("ALTER TABLE PLAIN ADD COLUMN M SHORT"));

    db().beginTrans();
    db().execute(QStringLiteral("CREATE TABLE TWIN (K LONG, D DATETIME)"));
    db().execute(QStringLiteral("ALTER TABLE TWIN ADD COLUMN L LONG"));
    db().execute(QStringLiteral("INSERT INTO TWIN (K, D, L) VALUES (2.5, '21/12/2026', 3.5)"));  // L's trigger is there
    db().execute(QStringLiteral("ALTER TABLE TWIN ADD COLUMN M SHORT"));
    db().execute(QStringLiteral("CREATE TABLE GONE (K LONG)"));
    db().execute(QStringLiteral("DROP TABLE GONE"));
    db().commitTrans();
    EXPECT_EQ(test::RawRows(db().handle(), QStringLiteral("SELECT K, D, L FROM TWIN")),
              (QList<QStringList>{{"2", "2026-12-21 00:00:00", "4"}}));
    EXPECT_EQ(triggersOf(QStringLiteral("TWIN")), triggersOf(QStringLiteral("PLAIN")));

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(shop.databaseFile().toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "UPDATE TWIN SET M = 4.5", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(test::RawRows(other, QStringLiteral("SELECT M FROM TWIN")), (QList<QStringList>{{"4"}}));
    sqlite3_close(other);

    // A rolled-back table leaves nothing to make at the next commit.
    db().beginTrans();
    db().execute(QStringLiteral("CREATE TABLE B (K LONG)"));
    db().rollbackTrans();
    db().beginTrans();
    db().execute(QStringLiteral("CREATE TABLE C (K LONG)"));
    EXPECT_NO_THROW(db().commitTrans());
    EXPECT_EQ(test::RawRows(db().handle(), QStringLiteral("SELECT count(*) FROM sqlite_master WHERE tbl_name='B'")),
              (QList<QStringList>{{"0"}}));
    EXPECT_EQ(triggersOf(QStringLiteral("C")).size(), 2);  // K on UPDATE and on INSERT
}

// A new shop's set-up keeps a table's triggers waiting past the commits: made before a write to
// it, at the release, or, when the set-up stopped half-way, at the next start.
TEST_F(TypedColumns, HeldTriggersAreMadeBeforeAWriteAtTheReleaseOrAtTheStartAfterAStop)
{
    const auto inTransaction = [&](const QString& sql) {
        db().beginTrans();
        db().execute(sql);
        db().commitTrans();
    };
    ASSERT_TRUE(db::isNewShop(db().handle()));
    db().execute(QStringLiteral("CREATE TABLE PLAIN (K LONG, D DATETIME, L LONG)"));
    db().execute(QStringLiteral("CREATE TABLE SHORTER (K LONG)"));

    db().holdValueTriggers();
    inTransaction(QStringLiteral("CREATE TABLE HELD (K LONG, D DATETIME)"));
    inTransaction(QStringLiteral("CREATE TABLE DONE (K LONG)"));
    EXPECT_TRUE(triggersOf(QStringLiteral("HELD")).isEmpty());
    inTransaction(QStringLiteral("INSERT INTO HELD (K, D) VALUES (2.5, '21/12/2026')"));
    EXPECT_EQ(test::RawRows(db().handle(), QStringLiteral("SELECT K, D FROM HELD")),
              (QList<QStringList>{{"2", "2026-12-21 00:00:00"}}));
    inTransaction(QStringLiteral("ALTER TABLE HELD ADD COLUMN L LONG"));
    // A rolled-back step leaves the tables committed before it waiting.
    db().beginTrans();
    db().execute(QStringLiteral("INSERT INTO DONE (K) VALUES (3.5)"));
    db().rollbackTrans();

    // Stopped here: the next start holds what waits with its own, makes a table's before a write
    // to it, and the rest at its end, leaving no mark.
    db().close();
    db().openFile(shop.databaseFile());
    EXPECT_TRUE(triggersOf(QStringLiteral("DONE")).isEmpty());
    db().holdValueTriggers();
    inTransaction(QStringLiteral("CREATE TABLE LAST (K LONG, D DATETIME, L LONG)"));
    inTransaction(QStringLiteral("INSERT INTO DONE (K) VALUES (3.5)"));
    EXPECT_EQ(test::RawRows(db().handle(), QStringLiteral("SELECT K FROM DONE")), (QList<QStringList>{{"4"}}));
    EXPECT_TRUE(triggersOf(QStringLiteral("LAST")).isEmpty());
    db().beginTrans();
    db().releaseValueTriggers();
    db().commitTrans();
    EXPECT_EQ(triggersOf(QStringLiteral("HELD")), triggersOf(QStringLiteral("PLAIN")));
    EXPECT_EQ(triggersOf(QStringLiteral("DONE")), triggersOf(QStringLiteral("SHORTER")));
    EXPECT_EQ(triggersOf(QStringLiteral("LAST")), triggersOf(QStringLiteral("PLAIN")));
    EXPECT_FALSE(db::isNewShop(db().handle()));
    EXPECT_FALSE(db::layerSchemaNeedsRefresh(db().handle()));
}

// A delete and an update of a table without rows store no value: its waiting triggers wait on,
// and are made when a rollback brings rows back to a statement prepared while it was empty.
TEST_F(TypedColumns, WaitingTriggersPassADeleteOrAnEmptyTablesUpdateUntilARollbackBringsRowsBack)
{
    db().execute(QStringLiteral("CREATE TABLE PLAIN (K LONG, L LONG)"));
    const QString update = QStringLiteral("UPDATE WIPED SET K = ?");
    const auto emptyAndUpdate = [&] {
        db().execute(QStringLiteral("DELETE FROM WIPED"));
        db().execute(update, {Variant(7.5)});
        EXPECT_TRUE(triggersOf(QStringLiteral("WIPED")).isEmpty());
    };
    const auto updateAgain = [&] {  // the same text: the statement prepared while WIPED was empty
        db().execute(update, {Variant(2.5)});
        EXPECT_EQ(test::RawRows(db().handle(), QStringLiteral("SELECT K FROM WIPED")), (QList<QStringList>{{"2"}}));
        EXPECT_EQ(triggersOf(QStringLiteral("WIPED")), triggersOf(QStringLiteral("PLAIN")));
    };

    db().beginTrans();
    db().execute(QStringLiteral("CREATE TABLE WIPED (K LONG)"));
    db().execute(QStringLiteral("INSERT INTO WIPED (K) VALUES (1)"));
    db().execute(QStringLiteral("ALTER TABLE WIPED ADD COLUMN L LONG"));
    db().beginTrans();
    emptyAndUpdate();
    db().rollbackTrans();  // to the savepoint
    updateAgain();
    db().commitTrans();

    // Held past the commit, then the whole transaction rolled back.
    db().holdValueTriggers();
    db().beginTrans();
    db().execute(QStringLiteral("ALTER TABLE WIPED ADD COLUMN M LONG"));
    db().execute(QStringLiteral("ALTER TABLE WIPED DROP COLUMN M"));
    db().commitTrans();
    db().beginTrans();
    emptyAndUpdate();
    db().rollbackTrans();
    updateAgain();
}

TEST_F(TypedColumns, ARollbackToASavepointUndoesTheTriggersMadeInsideItAndTheTableWaitsAgain)
{
    db().execute(QStringLiteral("CREATE TABLE PLAIN (K LONG, L LONG)"));
    const QString insert = QStringLiteral("INSERT INTO SAVED (K) VALUES (?)");
    db().beginTrans();
    db().execute(QStringLiteral("CREATE TABLE SAVED (K LONG)"));
    db().execute(QStringLiteral("ALTER TABLE SAVED ADD COLUMN L LONG"));
    db().beginTrans();
    db().execute(insert, {Variant(1.5)});  // makes SAVED's triggers, inside the savepoint
    db().rollbackTrans();
    db().execute(insert, {Variant(2.5)});  // the same text, once cached
    db().commitTrans();
    EXPECT_EQ(test::RawRows(db().handle(), QStringLiteral("SELECT K FROM SAVED")), (QList<QStringList>{{"2"}}));
    EXPECT_EQ(triggersOf(QStringLiteral("SAVED")), triggersOf(QStringLiteral("PLAIN")));

    // A savepoint released keeps what was made inside it.
    db().beginTrans();
    db().execute(QStringLiteral("ALTER TABLE SAVED ADD COLUMN M LONG"));
    db().beginTrans();
    db().execute(insert, {Variant(4.5)});
    db().commitTrans();
    db().commitTrans();
    EXPECT_EQ(test::RawRows(db().handle(), QStringLiteral("SELECT K FROM SAVED ORDER BY K")),
              (QList<QStringList>{{"2"}, {"4"}}));
}

TEST_F(TypedColumns, TheProgramsOwnWritesAreNotNotedForAReindex)
{
    db().execute(QStringLiteral("CREATE TABLE W (K TEXT(10), D DATETIME)"));
    db().execute(QStringLiteral("CREATE INDEX UNO ON W (K)"));
    db().execute(QStringLiteral("INSERT INTO W VALUES ('È', '01/02/2000')"));
    EXPECT_EQ(test::RawRows(db().handle(), QStringLiteral("SELECT count(*) FROM \"%1\"").arg(db::reindexMarkerTable())),
              (QList<QStringList>{{"0"}}));
    EXPECT_FALSE(db().tableNames().contains(db::reindexMarkerTable()));
}

TEST_F(TypedColumns, TextComparesWithoutCaseForEveryLetter)
{
    db().execute(QStringLiteral("CREATE TABLE L (K TEXT(20))"));
    db().execute(QStringLiteral("CREATE UNIQUE INDEX UNO ON L (K)"));
    db().execute(QStringLiteral("INSERT INTO L VALUES ('È')"));
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM L WHERE K = 'è'")).toLong(), 1);
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM L WHERE K LIKE 'è*'")).toLong(), 1);
    EXPECT_EQ(failureOf(QStringLiteral("INSERT INTO L VALUES ('è')")), db::err::CommandError);  // a duplicate key
    db().execute(QStringLiteral("INSERT INTO L VALUES ('città'), ('CITTÀ NUOVA'), ('Ècru')"));
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM L WHERE K = 'CITTÀ'")).toLong(), 1);
}

}  // namespace
