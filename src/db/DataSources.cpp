#include "db/DataSources.h"

#include "db/ErrorMap.h"
#include "platform/files/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace talvero::db {

namespace {

// Reads key `key` of section [section] of an ini-style file; names match without regard to case.
bool readIniValue(const QString& path, const QString& section, const QString& key, QString& value)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    bool inSection = false;
    bool found = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            inSection = line.mid(1, line.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            found = found || inSection;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (inSection && eq > 0 && line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) {
            value = line.mid(eq + 1).trimmed();
            return true;
        }
    }
    if (found)
        value.clear();
    return found;
}

}  // namespace

QStringList dataSourceFiles()
{
    QStringList files{QDir(files::ProgramFolder()).filePath(QStringLiteral("odbc.ini"))};
    const QString fromEnv = qEnvironmentVariable("ODBCINI");
    if (!fromEnv.isEmpty())
        files << fromEnv;
    files << QDir::home().filePath(QStringLiteral(".odbc.ini")) << QStringLiteral("/etc/odbc.ini");
    return files;
}

QString resolveDataSource(const QString& name)
{
    const QStringList files = dataSourceFiles();
    for (const QString& file : files) {
        QString database;
        if (!readIniValue(file, name, QStringLiteral("Database"), database))
            continue;
        if (database.isEmpty())
            throw makeError(DbFault::DataSourceMissing, name, QStringLiteral("chiave Database vuota in %1").arg(file));
        if (QFileInfo(database).isRelative())
            database = QFileInfo(file).absoluteDir().filePath(database);
        return QDir::cleanPath(database);
    }
    throw makeError(DbFault::DataSourceMissing, name,
                    QStringLiteral("cercato in %1").arg(files.join(QStringLiteral(", "))));
}

QString connectionValue(const QString& connectString, const QString& key)
{
    const QStringList parts = connectString.split(QLatin1Char(';'));
    for (const QString& part : parts) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        if (eq > 0 && part.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return part.mid(eq + 1).trimmed();
    }
    return {};
}

}  // namespace talvero::db
