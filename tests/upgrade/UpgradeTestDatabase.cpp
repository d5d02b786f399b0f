/*
 * Gives each upgrade test its own database file, opened through the program's shared connection,
 * and the means to prepare and inspect it. Set-up goes through the database layer with exec, or
 * past it with rawExec where the layer would not allow the state. Checks read through RawRows on
 * the SQLite handle of that same connection, so they also see changes not yet committed. SetUp has
 * to run before any other helper, since they all rely on the open connection or its folder.
 */
#include "upgrade/UpgradeTestDatabase.h"

#include "db/Database.h"
#include "db/SqlTranslator.h"
#include "platform/basic/BasicError.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

#include "support/RawRows.h"

namespace talvero::db::upgrade::test {

QList<QStringList> RawRows(const QString& sql) { return talvero::test::RawRows(DbConnection().handle(), sql); }

namespace {

QString quoted(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

}  // namespace

void UpgradeTest::SetUp()
{
    openDatabase(folder_.file(QStringLiteral("shop.db")));
    // One shipped base table: a file with none of them is refused as no shop database.
    exec(QStringLiteral("CREATE TABLE TABELLEDB (NOMETABELLA TEXT(64), DESTABELLA TEXT(100))"));
}

void UpgradeTest::openDatabase(const QString& file)
{
    if (DbConnection().isOpen())
        DbConnection().close();
    DbConnection().openFile(file);
    DbCommand().setActiveConnection(&DbConnection());
    // SQLite keeps the synchronous setting per connection and not in the file, so it is set again
    // after each open.
    skipDiskWaits();
}

void UpgradeTest::skipDiskWaits()
{
    // The block runs a few hundred statements, each on its own; a test need not wait for the disk.
    sqlite3_exec(DbConnection().handle(), "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
}

void UpgradeTest::TearDown()
{
    if (DbConnection().isOpen())
        DbConnection().close();
}

// ADD_FAILURE marks the test as failed but lets it run on, so later checks still report.
void UpgradeTest::exec(const QString& sql)
{
    try {
        DbConnection().execute(sql);
    } catch (const basic::BasicError& e) {
        ADD_FAILURE() << sql.toStdString() << ": " << e.number() << " " << e.description().toStdString();
    }
}

void UpgradeTest::rawExec(const QString& sql)
{
    char* message = nullptr;
    // SQLite allocates the message, and it must be released with sqlite3_free.
    if (sqlite3_exec(DbConnection().handle(), sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        ADD_FAILURE() << sql.toStdString() << ": " << (message ? message : "");
        sqlite3_free(message);
    }
}

QList<QStringList> UpgradeTest::rows(const QString& sql) { return RawRows(sql); }

QStringList UpgradeTest::columnNames(const QString& table)
{
    QStringList names;
    for (const QStringList& row : RawRows(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table))))
        names.append(row.value(1));
    return names;
}

bool UpgradeTest::tableExists(const QString& table)
{
    // Only real tables count: a view named WINVERSION gives false.
    return !RawRows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = '%1' COLLATE NOCASE")
                        .arg(table))
                .isEmpty();
}

bool UpgradeTest::hasIndex(const QString& table, const QString& index)
{
    // Indexes are stored under a name derived from table and index, so the plain name has to be
    // translated before comparing.
    const QString stored = storedIndexName(table, index);
    for (const QStringList& row : RawRows(QStringLiteral("PRAGMA index_list(%1)").arg(quoted(table))))
        if (row.value(1).compare(stored, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void UpgradeTest::setStoredVersion(int version)
{
    if (!tableExists(QStringLiteral("WINVERSION")))
        exec(QStringLiteral("CREATE TABLE WINVERSION (VERSIONE LONG)"));
    // Clearing first leaves exactly one row, however often a test sets the version.
    exec(QStringLiteral("DELETE FROM WINVERSION"));
    exec(QStringLiteral("INSERT INTO WINVERSION (VERSIONE) VALUES (%1)").arg(version));
}

QList<int> UpgradeTest::storedVersions()
{
    QList<int> versions;
    for (const QStringList& row : RawRows(QStringLiteral("SELECT VERSIONE FROM WINVERSION")))
        versions.append(row.value(0).toInt());
    return versions;
}

void UpgradeTest::makeNoIndexFile()
{
    QFile marker(folder_.file(QStringLiteral("NOINDEX")));
    // ASSERT_TRUE returns from this helper only; the calling test fails but continues. The empty
    // file is closed when marker goes out of scope.
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
}

void UpgradeTest::makeNoIndexFolder() { ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("NOINDEX"))); }

}  // namespace talvero::db::upgrade::test
