#include "db/upgrade/NoIndexMarker.h"

#include "db/upgrade/UpgradeRun.h"
#include "platform/files/ProgramFolder.h"

#include <QFileInfo>

namespace talvero::db::upgrade {

namespace {

// True for an existing entry that is not a folder; never raises. (The transfer engine's
// FileExists does the same; it is kept here until that helper is shared.)
bool fileExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

}  // namespace

bool NoIndexMarkerPresent()
{
    return fileExists(files::ProgramFile(QStringLiteral("NOINDEX")));
}

void DropMarkedIndexes(UpgradeRun& run)
{
    if (!NoIndexMarkerPresent())
        return;
    run.command(QStringLiteral("DROP INDEX UNO ON SCONTRINO"));
    run.command(QStringLiteral("DROP INDEX UNO ON SHORTCODE"));
}

}  // namespace talvero::db::upgrade
