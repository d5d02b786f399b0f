// The upgrade of a filled old database killed at a statement and started again: the restart ends
// with the rows of an uninterrupted upgrade, none lost and none twice. (Between the commit of the
// step to 40000 and the write of its setting there is no statement, so no kill lands there; a kill
// in that window would leave the setting unchanged.)
#include "db/Database.h"
#include "platform/clock/FixedClock.h"
#include "support/CaseName.h"
#include "support/RawRows.h"
#include "support/ShopDatabase.h"
#include "upgrade/UpgradeDatabase.h"

#include <QFile>
#include <csignal>
#include <cstring>
#include <sqlite3.h>
#include <unistd.h>

namespace talvero::db::upgrade::test {
namespace {

// Where the child is killed: before the statement that names `needle` for the occurrence-th time,
// or, without a needle, before the statement at `fraction` of all the upgrade runs.
struct KillCase {
    const char* name;
    const char* needle;
    int occurrence;
    double fraction;
};

struct Counter {
    const char* needle = nullptr;
    long remaining = 0;  // statements (or statements naming the needle) still to run
    long seen = 0;
};

int countStatements(unsigned, void* context, void* statement, void*)
{
    auto* counter = static_cast<Counter*>(context);
    ++counter->seen;
    // With its bound values: the layer binds the values a statement's text carries.
    char* sql = counter->needle ? sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement)) : nullptr;
    const bool counts = !counter->needle || (sql && std::strstr(sql, counter->needle));
    sqlite3_free(sql);
    if (counts && counter->remaining > 0 && --counter->remaining == 0)
        ::kill(::getpid(), SIGKILL);
    return 0;
}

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
    // Every row of every table that has rows, as text, each table's rows sorted. (A rerun of the
    // block after the ladder may create again a table that a later step dropped, empty.)
    static QStringList contents()
    {
        QStringList out;
        for (const QStringList& table : talvero::test::RawRows(
                 DbConnection().handle(),
                 QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"))) {
            QStringList rows;
            for (const QStringList& row :
                 talvero::test::RawRows(DbConnection().handle(), QStringLiteral("SELECT * FROM \"%1\"").arg(table[0])))
                rows << row.join(QLatin1Char('|'));
            rows.sort();
            if (!rows.isEmpty())
                out << table[0] + QStringLiteral(": ") + QString::number(rows.size()) << rows;
        }
        return out;
    }

    clock::FixedClock clock_{QDateTime(QDate(2026, 12, 21), QTime(9, 30))};
};

TEST_P(InterruptedUpgrade, TheRestartEndsWithTheRowsOfAnUninterruptedUpgrade)
{
    const KillCase& c = GetParam();
    open(fresh(QStringLiteral("reference.db")));
    Counter all;
    sqlite3_trace_v2(DbConnection().handle(), SQLITE_TRACE_STMT, countStatements, &all);
    ASSERT_TRUE(UpgradeDatabase());
    const QStringList reference = contents();
    DbConnection().close();

    const QString killed = fresh(QStringLiteral("killed.db"));
    Counter at{c.needle, c.needle ? c.occurrence : static_cast<long>(all.seen * c.fraction)};
    EXPECT_EXIT(
        {
            open(killed);
            sqlite3_trace_v2(DbConnection().handle(), SQLITE_TRACE_STMT, countStatements, &at);
            UpgradeDatabase();
            std::_Exit(0);  // the point was never reached
        },
        ::testing::KilledBySignal(SIGKILL), "");

    open(killed);
    ASSERT_TRUE(UpgradeDatabase());
    const QStringList restarted = contents();
    EXPECT_EQ(restarted.size(), reference.size());
    for (qsizetype i = 0; i < std::min(restarted.size(), reference.size()); ++i)
        if (restarted[i] != reference[i]) {
            ADD_FAILURE() << "first difference: " << restarted[i].toStdString() << " instead of "
                          << reference[i].toStdString();
            break;
        }
    DbConnection().close();
}

INSTANTIATE_TEST_SUITE_P(Upgrade, InterruptedUpgrade,
                         ::testing::Values(KillCase{"InATableRebuild", "$rebuild", 5, 0},
                                           KillCase{"InTheBlock", "SALESCAT", 1, 0},
                                           KillCase{"InTheIngredientsCopyBack", "SELECT * FROM ING2", 1, 0},
                                           KillCase{"AmongTheCharacterEntities", "ISO8859", 50, 0},
                                           KillCase{"AtAStepsVersion", "VALUES ( 30000", 1, 0},
                                           KillCase{"InsideTheStepTo40000", "RTRC_REG", 3, 0},
                                           KillCase{"AtTheProgramVersion", "42003", 1, 0},
                                           KillCase{"AFifthIn", nullptr, 0, 0.2}, KillCase{"HalfWay", nullptr, 0, 0.5},
                                           KillCase{"NearTheEnd", nullptr, 0, 0.9}),
                         talvero::test::CaseName{});

}  // namespace
}  // namespace talvero::db::upgrade::test
