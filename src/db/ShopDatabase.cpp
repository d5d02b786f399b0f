/*
 * Creates a new shop's folder and database from the SQL scripts shipped with the program.
 * CreateProgramFolder writes whichever settings files are absent, then has CreateShopDatabase
 * build the database file if that is absent too. The build finds the script folder through
 * shippedDataFolder and feeds each script to runSqlScript over one connection, inside one
 * transaction. Failures travel as exceptions.
 */
#include "db/ShopDatabase.h"

#include "db/ErrorMap.h"
#include "db/SchemaEditor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "SourceDir.h"

namespace talvero::db {

namespace {

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw makeError(DbFault::DatabaseUnreadable, path, file.errorString());
    return QString::fromUtf8(file.readAll());
}

void writeText(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(text.toUtf8()) < 0)
        throw makeError(DbFault::Other, {}, QStringLiteral("%1: %2").arg(path, file.errorString()));
}

}  // namespace

// Returns the first candidate that matches, so a data folder beside the executable wins over one a
// level up, and the source tree comes last. With a probe, a folder counts only if it holds that
// file; an empty probe accepts any existing directory.
QString shippedDataFolder(const QString& name, const QString& probe)
{
    QStringList candidates;
    // applicationDirPath needs a live application object; without one only the source tree is
    // searched.
    if (QCoreApplication::instance())
        candidates << QCoreApplication::applicationDirPath() + QStringLiteral("/data/") + name
                   << QCoreApplication::applicationDirPath() + QStringLiteral("/../data/") + name;
    candidates << QStringLiteral(TALVERO_SOURCE_DIR "/data/") + name;
    for (const QString& c : candidates)
        if (probe.isEmpty() ? QFileInfo(c).isDir() : QFileInfo(c + QLatin1Char('/') + probe).isFile())
            return QDir::cleanPath(c);
    throw makeError(DbFault::Other, {},
                    QStringLiteral("cartella data/%1 non trovata (%2)").arg(name, candidates.join(QStringLiteral(", "))));
}

QString baseSqlFolder() { return shippedDataFolder(QStringLiteral("base"), QStringLiteral("01-master.sql")); }

void runSqlScript(Connection& connection, const QString& script)
{
    QString statement;
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("--")))
            continue;
        statement += line + QLatin1Char('\n');
        // A statement ends only where a line's last non-blank character is a semicolon. "CREATE
        // TABLE t (" followed by "a INTEGER);" is sent as one two-line statement.
        if (trimmed.endsWith(QLatin1Char(';'))) {
            connection.execute(statement);
            statement.clear();
        }
    }
    // The last statement of a script may lack its semicolon.
    if (!statement.trimmed().isEmpty())
        connection.execute(statement);
}

void CreateShopDatabase(const QString& path, BaseTriggers triggers)
{
    // This check must stay outside the try: the handler below deletes the file at this path, which
    // would otherwise be an existing database.
    if (QFileInfo::exists(path))
        throw makeError(DbFault::TableExists, path, QStringLiteral("il database esiste già"));
    const QDir folder(baseSqlFolder());
    // Name order is run order and compares text, so "10-x.sql" would run before "2-x.sql"; keep
    // the numbers zero-padded.
    const QStringList scripts = folder.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    try {
        Connection connection;
        connection.openFile(path);
        connection.beginTrans();
        if (triggers == BaseTriggers::Waiting)
            connection.holdValueTriggers();
        for (const QString& script : scripts)
            runSqlScript(connection, readText(folder.filePath(script)));
        // Both marks are written before the commit, so they are stored together with the tables or
        // not at all.
        markLayerFormat(connection.handle());
        markNewShop(connection.handle());
        connection.commitTrans();
    } catch (...) {
        // The connection was declared inside the try, so it is already destroyed when the file is
        // removed.
        QFile::remove(path);  // no half-made database is left behind
        throw;
    }
}

// Returns the paths it made, empty when all three files existed. Existing files are left
// untouched, so a call after a failure makes only what is still absent.
QStringList CreateProgramFolder(const QString& folder)
{
    QStringList made;
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder))
        throw makeError(DbFault::Other, {}, QStringLiteral("impossibile creare la cartella %1").arg(folder));
    const QString ini = dir.filePath(QStringLiteral("TALVERO.INI"));
    if (!QFileInfo::exists(ini)) {
        // A new folder has no older settings to migrate: the first start must not overwrite
        // these keys with the empty values of an old storage that does not exist.
        writeText(ini, QStringLiteral("[Setup]\nDSN=talvero\nMigrazione=1\n"));
        made << ini;
    }
    const QString odbc = dir.filePath(QStringLiteral("odbc.ini"));
    if (!QFileInfo::exists(odbc)) {
        // The section name must equal the DSN in the settings above, and the file name the one
        // created below.
        writeText(odbc, QStringLiteral("[talvero]\nDatabase=talvero.db\n"));
        made << odbc;
    }
    const QString database = dir.filePath(QStringLiteral("talvero.db"));
    if (!QFileInfo::exists(database)) {
        CreateShopDatabase(database, BaseTriggers::Waiting);
        made << database;
    }
    return made;
}

}  // namespace talvero::db
