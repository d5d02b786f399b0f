#include "db/upgrade/NoIndexMarker.h"

#include "db/upgrade/UpgradeRun.h"
#include "platform/files/ProgramFolder.h"
#include "transfer/FileChecks.h"

namespace talvero::db::upgrade {

bool NoIndexMarkerPresent()
{
    return transfer::FileExists(files::ProgramFile(QStringLiteral("NOINDEX")));
}

void DropMarkedIndexes(UpgradeRun& run)
{
    if (!NoIndexMarkerPresent())
        return;
    run.command(QStringLiteral("DROP INDEX UNO ON SCONTRINO"));
    run.command(QStringLiteral("DROP INDEX UNO ON SHORTCODE"));
}

}  // namespace talvero::db::upgrade
