// The upgrade of a filled old database killed at a statement and started again: the restart ends
// with the rows of an uninterrupted upgrade, none lost and none twice. (Between the commit of the
// step to 40000 and the write of its setting there is no statement, so no kill lands there; a kill
// in that window would leave the setting unchanged.)
#include "db/Database.h"
#include "platform/clock/FixedClock.h"
#include "support/CaseName.h"
#include "support/KillAtStatement.h"
#include "support/RawRows.h"
#include "support/ShopDatabase.h"
#include "upgrade/UpgradeDatabase.h"

#include <QFile>
#include <sqlite3.h>

namespace talvero::db::upgrade::test {
namespace {

using talvero::test::CountStatements;
using talvero::test::KillCase;
using talvero::test::StatementCounter;

class InterruptedUpgrade : public talvero::test::ShopDatabaseTest, public ::testing::WithParamInterface<KillCase> {
protected:
    void SetUp() override
    {
        // An old shop database with rows in the tables the early steps rebuild and copy, made by an
        // earlier version of the layer.
        for (int i = 1; i <= 6; ++i) {
            db().execute(QStringLiteral(
                             "INSERT INTO INGREDIENTI (CODREP, CODPLU, LISTA, FLAG) VALUES (1, %1, 'sale, pepe %1', 0)")
                             .arg(i));
            db().execute(QStringLiteral("INSERT INTO DATETXT (CODDESC, DESCRIZIONE) VALUES (%1, 'testo %1')").arg(i));
            db().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU) VALUES (1, %1)").arg(i));
        }
        db().execute(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP) VALUES (1, 'MACELLERIA')"));
        sqlite3_exec(db().handle(), "PRAGMA user_version=0", nullptr, nullptr, nullptr);
        talvero::test::MakeOldShop();
        db().close();
        ASSERT_TRUE(QFile::copy(shop.databaseFile(), shop.file(QStringLiteral("old.db"))));
    }

    QString fresh(const QString& name)
    {
        const QString file = shop.file(name);
        QFile::remove(file);
        EXPECT_TRUE(QFile::copy(shop.file(QStringLiteral("old.db")), file));
        return file;
    }
    static void open(const QString& file)
    {
        if (DbConnection().isOpen())
            DbConnection().close();
        DbConnection().openFile(file);
        DbCommand().setActiveConnection(&DbConnection());
        // Skipping the disk syncs loses nothing when only the process dies.
        sqlite3_exec(DbConnection().handle(), "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    }
    // Every row of every table that has rows. (A rerun of the block after the ladder may create
    // again a table that a later step dropped, empty.)
    static QStringList contents() { return talvero::test::TableContents(DbConnection().handle()); }
    // The layout: every object's definition, and every table's columns in order.
    static QStringList schema()
    {
        QStringList out = talvero::test::JoinedRows(
            DbConnection().handle(), QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"));
        for (const QStringList& table : talvero::test::RawRows(
                 DbConnection().handle(),
                 QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"))) {
            QStringList columns;
            for (const QStringList& column : talvero::test::RawRows(
                     DbConnection().handle(), QStringLiteral("PRAGMA table_info(\"%1\")").arg(table[0])))
                columns << column[1] + QLatin1Char(' ') + column[2];
            out << table[0] + QStringLiteral(": ") + columns.join(QStringLiteral(", "));
        }
        return out;
    }
    static void expectSame(const QStringList& restarted, const QStringList& reference)
    {
        EXPECT_EQ(restarted.size(), reference.size());
        for (qsizetype i = 0; i < std::min(restarted.size(), reference.size()); ++i)
            if (restarted[i] != reference[i]) {
                ADD_FAILURE() << "first difference: " << restarted[i].toStdString() << " instead of "
                              << reference[i].toStdString();
                break;
            }
    }

    clock::FixedClock clock_{QDateTime(QDate(2026, 12, 21), QTime(9, 30))};
};

TEST_P(InterruptedUpgrade, TheRestartEndsWithTheRowsAndTheLayoutOfAnUninterruptedUpgrade)
{
    const KillCase& c = GetParam();
    open(fresh(QStringLiteral("reference.db")));
    StatementCounter all;
    CountStatements(DbConnection().handle(), &all);
    ASSERT_TRUE(UpgradeDatabase());
    const QStringList reference = contents();
    const QStringList layout = schema();
    DbConnection().close();

    const QString killed = fresh(QStringLiteral("killed.db"));
    StatementCounter at = StatementCounter::For(c, all.seen);
    EXPECT_EXIT(
        {
            open(killed);
            CountStatements(DbConnection().handle(), &at);
            UpgradeDatabase();
            std::_Exit(0);  // the point was never reached
        },
        ::testing::KilledBySignal(SIGKILL), "");

    open(killed);
    ASSERT_TRUE(UpgradeDatabase());
    expectSame(contents(), reference);
    expectSame(schema(), layout);
    DbConnection().close();
}

INSTANTIATE_TEST_SUITE_P(
    Upgrade, InterruptedUpgrade,
    ::testing::Values(KillCase{"InATableRebuild", "$rebuild", 5, 0}, KillCase{"InTheBlock", "SALESCAT", 1, 0},
                      KillCase{"InTheIngredientsCopyBack", "SELECT * FROM ING2", 1, 0},
                      KillCase{"AmongTheCharacterEntities", "ISO8859", 50, 0},
                      KillCase{"AtAStepsVersion", "VALUES ( 30000", 1, 0},
                      KillCase{"InsideTheStepTo40000", "RTRC_REG", 3, 0},
                      KillCase{"AtTheProgramVersion", "42004", 1, 0},
                      KillCase{"BeforeTheBlockMarkGoes", "DROP TABLE IF EXISTS \"talvero$upgrade_block", 1, 0},
                      KillCase{"AFifthIn", nullptr, 0, 0.2}, KillCase{"HalfWay", nullptr, 0, 0.5},
                      KillCase{"NearTheEnd", nullptr, 0, 0.9}),
    talvero::test::CaseName{});

}  // namespace
}  // namespace talvero::db::upgrade::test
