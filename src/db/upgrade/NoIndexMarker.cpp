#include "db/upgrade/NoIndexMarker.h"

#include "db/upgrade/UpgradeRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace talvero::db::upgrade {

namespace {

// The program folder: TALVERO_HOME when set, else the executable's folder.
QString programFolder()
{
    const QString home = qEnvironmentVariable("TALVERO_HOME");
    return home.isEmpty() ? QCoreApplication::applicationDirPath() : home;
}

// True for an existing entry that is not a folder; never raises.
bool fileExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

}  // namespace

bool NoIndexMarkerPresent()
{
    return fileExists(QDir(programFolder()).filePath(QStringLiteral("NOINDEX")));
}

void DropMarkedIndexes(UpgradeRun& run)
{
    if (!NoIndexMarkerPresent())
        return;
    run.command(QStringLiteral("DROP INDEX UNO ON SCONTRINO"));
    run.command(QStringLiteral("DROP INDEX UNO ON SHORTCODE"));
}

}  // namespace talvero::db::upgrade
