/*
 * Builds a shop database at a chosen schema version and lets tests change, read and compare it.
 * climbTo copies a stored file if that version was reached before in the same process; otherwise
 * it climbs from the base and stores the result. The connection is closed around each file copy
 * and set up again afterwards. Statements run through the program's database layer, while queries
 * read the SQLite handle directly and so show the values as stored.
 */
#include "upgrade/ladder/LadderFixture.h"

#include "db/Database.h"
#include "upgrade/InitialBlock.h"
#include "upgrade/Ladder.h"
#include "upgrade/UpgradeDatabase.h"
#include "upgrade/UpgradeRun.h"
#include "platform/basic/BasicError.h"
#include "state/Setup.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <sqlite3.h>

#include "support/RawRows.h"

namespace talvero::db::upgrade::test {

namespace {

// Databases already climbed to a version, kept for the rest of the test run: each test starts
// from a copy.
QString climbedTemplate(int32_t version)
{
    // Being static, the folder is made at the first call and deleted with its files when the
    // process ends.
    static QTemporaryDir folder;
    return folder.filePath(QStringLiteral("climbed-%1.db").arg(version));
}

void reopen()
{
    DbConnection().open(QStringLiteral("DSN=talvero;UID=Admin;PWD=;"));
    DbCommand().setActiveConnection(&DbConnection());
    sqlite3_exec(DbConnection().handle(), "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
}

}  // namespace

void LadderTest::climbTo(int32_t version)
{
    const QString climbed = climbedTemplate(version);
    if (QFile::exists(climbed)) {
        DbConnection().close();
        // QFile::copy refuses to overwrite, so the present database must go first.
        QFile::remove(shop.databaseFile());
        // A failed ASSERT leaves only this function; the calling test carries on.
        ASSERT_TRUE(QFile::copy(climbed, shop.databaseFile()));
        QFile::setPermissions(shop.databaseFile(), QFile::ReadOwner | QFile::WriteOwner);
        reopen();
        return;
    }
    climbFromBase(version);
    DbConnection().close();
    ASSERT_TRUE(QFile::copy(shop.databaseFile(), climbed));
    reopen();
}

void LadderTest::climbFromBase(int32_t version)
{
    UpgradeRun run;
    RunInitialBlock(run);
    QList<LadderStep> below;
    // Steps above the version are left out: for 31004 the step to 31005 does not run.
    for (const LadderStep& step : LadderSteps())
        if (step.value <= version)
            below.append(step);
    RunLadder(
        run, [] { return GetVersion(); }, below);
    // The version asked for need not be the value of a step, so it is written explicitly.
    setStored(version);
    talvero::test::MakeOldShop();
}

void LadderTest::setStored(int32_t version)
{
    exec(QStringLiteral("DELETE FROM WINVERSION"));
    exec(QStringLiteral("INSERT INTO WINVERSION (VERSIONE) VALUES (%1)").arg(version));
}

void LadderTest::upgrade() { UpgradeDatabase(); }

// A BasicError is recorded as a failure and the test continues; other exceptions pass through.
void LadderTest::exec(const QString& sql)
{
    try {
        db().execute(sql);
    } catch (const basic::BasicError& e) {
        ADD_FAILURE() << sql.toStdString() << ": " << e.number() << " " << e.description().toStdString();
    }
}

QList<QStringList> LadderTest::rows(const QString& sql) { return talvero::test::RawRows(db().handle(), sql); }

QString LadderTest::value(const QString& sql)
{
    const QList<QStringList> found = rows(sql);
    return found.isEmpty() ? QStringLiteral("<none>") : found.first().value(0);
}

QStringList LadderTest::columnNames(const QString& table)
{
    QStringList names;
    for (const QStringList& row : rows(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table)))
        names.append(row.value(0));
    return names;
}

bool LadderTest::hasTable(const QString& name)
{
    return !rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table','view') AND name = '%1' "
                                "COLLATE NOCASE")
                     .arg(name))
                .isEmpty();
}

QString LadderTest::dump()
{
    QStringList out;
    for (const QStringList& object :
         rows(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"))) {
        out.append(object.join(QLatin1Char('|')));
        // Indexes and triggers add only their definition; they have no rows to read.
        if (object.value(0) != QLatin1String("table") && object.value(0) != QLatin1String("view"))
            continue;
        QStringList lines;
        for (const QStringList& row : rows(QStringLiteral("SELECT * FROM \"%1\"").arg(object.value(1))))
            lines.append(row.join(QLatin1Char('|')));
        // Sorted so that two states with the same rows in another physical order compare equal.
        lines.sort();
        out += lines;
    }
    return out.join(QLatin1Char('\n'));
}

int32_t LadderTest::storedVersion() { return GetVersion(); }

}  // namespace talvero::db::upgrade::test
