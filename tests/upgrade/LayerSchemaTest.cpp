// The start brings tables of an earlier layer to today's checks once, and reorders text keys that
// another SQLite client has written.
#include "db/Database.h"
#include "db/DbError.h"
#include "db/SchemaEditor.h"
#include "upgrade/UpgradeDatabase.h"
#include "upgrade/UpgradeTestDatabase.h"

#include <sqlite3.h>

namespace talvero::db::upgrade::test {
namespace {

class LayerSchema : public UpgradeTest {
protected:
    // A table PESI of `columns` whose INSERT value trigger is put back to an earlier form (its WHEN
    // and body), then the next start: the INSERT trigger it leaves.
    QString restartedWithInsertTrigger(const QString& columns, const QString& earlier)
    {
        setStoredVersion(42004);
        exec(QStringLiteral("CREATE TABLE PESI (%1)").arg(columns));
        EXPECT_TRUE(UpgradeDatabase());
        rawExec(QStringLiteral("DROP TRIGGER \"PESI$values$ins\""));
        rawExec(QStringLiteral("CREATE TRIGGER \"PESI$values$ins\" AFTER INSERT ON PESI ") + earlier);
        EXPECT_TRUE(UpgradeDatabase());
        return rows(QStringLiteral("SELECT sql FROM sqlite_master WHERE name='PESI$values$ins'")).value(0).value(0);
    }
};

TEST_F(LayerSchema, TablesOfAnEarlierLayerGetTheChecksOnce)
{
    setStoredVersion(42004);
    rawExec(QStringLiteral("CREATE TABLE VECCHIA (A LONG, T TEXT(5))"));  // no checks, no triggers
    rawExec(QStringLiteral("INSERT INTO VECCHIA VALUES ('x', 'a')"));
    rawExec(QStringLiteral("PRAGMA user_version=0"));
    ASSERT_TRUE(UpgradeDatabase());
    EXPECT_EQ(rows(QStringLiteral("PRAGMA user_version")), (QList<QStringList>{{"1"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT A, T FROM VECCHIA")), (QList<QStringList>{{"x", "a"}}));  // kept, and listed
    EXPECT_THROW(DbConnection().execute(QStringLiteral("INSERT INTO VECCHIA VALUES ('y', 'b')")), DbError);
    EXPECT_EQ(storedVersions(), QList<int>{42004});  // a layer matter: the schema version stays
}

// A shop made when one value trigger per table ran on every UPDATE gets the per-column ones.
TEST_F(LayerSchema, WholeRowValueTriggersAreReplacedAtTheNextStart)
{
    setStoredVersion(42004);
    exec(QStringLiteral("CREATE TABLE PESI (N LONG, T TEXT(5))"));
    ASSERT_TRUE(UpgradeDatabase());
    rawExec(QStringLiteral("DROP TRIGGER \"PESI$values$upd$0\""));
    rawExec(QStringLiteral("CREATE TRIGGER \"PESI$values$upd\" AFTER UPDATE ON PESI WHEN typeof(NEW.N)='real' "
                           "BEGIN UPDATE PESI SET N=round(N) WHERE rowid=NEW.rowid; END"));
    ASSERT_TRUE(UpgradeDatabase());
    EXPECT_EQ(rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type='trigger' AND tbl_name='PESI' ORDER BY 1")),
              (QList<QStringList>{{"PESI$values$ins"}, {"PESI$values$upd$0"}}));
    rawExec(QStringLiteral("INSERT INTO PESI VALUES (1, 'a')"));
    rawExec(QStringLiteral("UPDATE PESI SET N = 2.5"));
    EXPECT_EQ(rows(QStringLiteral("SELECT N, typeof(N) FROM PESI")), (QList<QStringList>{{"2", "integer"}}));
}

// A shop whose INSERT value trigger stored every value itself (a long program SQLite enters for each
// row) gets the short one that writes the valued columns onto themselves; inserts store the same.
TEST_F(LayerSchema, InsertValueTriggersOfTheEarlierFormAreReplacedAtTheNextStart)
{
    const QString trigger = restartedWithInsertTrigger(QStringLiteral("N LONG, D DATETIME, T TEXT(5)"),
                                                       QStringLiteral("WHEN typeof(NEW.N)='real' BEGIN UPDATE PESI "
                                                                      "SET N=round(N) WHERE rowid=NEW.rowid; END"));
    EXPECT_TRUE(trigger.contains(QLatin1String("SET \"N\"=\"N\",\"D\"=\"D\" WHERE"))) << trigger.toStdString();
    rawExec(QStringLiteral("INSERT INTO PESI VALUES (2.5, '21/12/2026', 'a'), (3.5, '2026-12-21 10:20:00', 'b')"));
    EXPECT_EQ(rows(QStringLiteral("SELECT N, typeof(N), D FROM PESI ORDER BY T")),
              (QList<QStringList>{{"2", "integer", "2026-12-21 00:00:00"}, {"4", "integer", "2026-12-21 10:20:00"}}));
}

// One whose INSERT trigger tested each column's type in its WHEN gets the one that tests them at once.
TEST_F(LayerSchema, InsertValueTriggersTestingEachColumnAreReplacedAtTheNextStart)
{
    const QString trigger = restartedWithInsertTrigger(
        QStringLiteral("N LONG, M LONG, T TEXT(5)"),
        QStringLiteral("WHEN typeof(NEW.\"N\")='real' OR typeof(NEW.\"M\")='real' BEGIN UPDATE PESI "
                       "SET \"N\"=\"N\",\"M\"=\"M\" WHERE rowid=NEW.rowid; END"));
    EXPECT_FALSE(trigger.contains(QLatin1String("typeof(NEW."))) << trigger.toStdString();
    rawExec(QStringLiteral("INSERT INTO PESI VALUES (Null, 2.5, 'a')"));
    EXPECT_EQ(rows(QStringLiteral("SELECT M, typeof(M) FROM PESI")), (QList<QStringList>{{"2", "integer"}}));
}

// One whose date UPDATE trigger read the date in its own program (a long one, entered for every row
// an UPDATE of the date writes) gets the short one that hands the row to the date's view.
TEST_F(LayerSchema, DateTriggersReadingTheDateThemselvesAreReplacedAtTheNextStart)
{
    setStoredVersion(42004);
    exec(QStringLiteral("CREATE TABLE PESI (N LONG, D DATETIME)"));
    ASSERT_TRUE(UpgradeDatabase());
    const QString conversion = rows(QStringLiteral("SELECT substr(sql, instr(sql, ' BEGIN ')) FROM sqlite_master WHERE "
                                                   "name='talvero$values$PESI$D$store'"))
                                   .value(0)
                                   .value(0)
                                   .replace(QLatin1String("NEW.r"), QLatin1String("NEW.rowid"));
    ASSERT_TRUE(conversion.contains(QLatin1String("printf("))) << conversion.toStdString();
    rawExec(QStringLiteral(R"(DROP VIEW "talvero$values$PESI$D")"));
    rawExec(QStringLiteral(R"(DROP TRIGGER "PESI$values$upd$1")"));
    rawExec(
        QStringLiteral(R"(CREATE TRIGGER "PESI$values$upd$1" AFTER UPDATE OF "D" ON PESI WHEN typeof(NEW.D)='text')")
        + conversion);
    ASSERT_TRUE(UpgradeDatabase());
    EXPECT_EQ(rows(QStringLiteral("SELECT substr(sql, instr(sql, ' BEGIN ')) FROM sqlite_master WHERE "
                                  "name='PESI$values$upd$1'")),
              (QList<QStringList>{{" BEGIN INSERT INTO \"talvero$values$PESI$D\" VALUES (NEW.rowid); END"}}));
    rawExec(QStringLiteral("INSERT INTO PESI VALUES (1, Null)"));
    rawExec(QStringLiteral("UPDATE PESI SET D = '21/12/2026 10:30'"));
    EXPECT_EQ(rows(QStringLiteral("SELECT D FROM PESI")), (QList<QStringList>{{"2026-12-21 10:30:00"}}));
}

TEST_F(LayerSchema, TextKeysWrittenByAnotherClientAreReorderedAtTheNextStart)
{
    setStoredVersion(42004);
    exec(QStringLiteral("CREATE TABLE CHIAVI (K TEXT(10))"));
    exec(QStringLiteral("CREATE UNIQUE INDEX UNO ON CHIAVI (K)"));
    ASSERT_TRUE(UpgradeDatabase());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(folder_.file(QStringLiteral("shop.db")).toUtf8().constData(), &other,
                              SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    // ASCII folding orders these otherwise than the program's NOCASE.
    ASSERT_EQ(sqlite3_exec(other, "INSERT INTO CHIAVI VALUES ('Èa'), ('éb'), ('z'), ('èc')", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(reindexMarkerTable())),
              (QList<QStringList>{{"1"}}));
    ASSERT_TRUE(UpgradeDatabase());
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(reindexMarkerTable())),
              (QList<QStringList>{{"0"}}));
    EXPECT_EQ(rows(QStringLiteral("PRAGMA integrity_check")), (QList<QStringList>{{"ok"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT K FROM CHIAVI WHERE K = 'ÈC'")), (QList<QStringList>{{"èc"}}));
}

}  // namespace
}  // namespace talvero::db::upgrade::test
