/*
 * Drops two indexes when a marker file lies in the program folder; the file is looked for on each
 * call, and without it no statement is sent.
 */
#include "upgrade/NoIndexMarker.h"

#include "upgrade/UpgradeRun.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/FileChecks.h"

namespace talvero::db::upgrade {

bool NoIndexMarkerPresent() { return files::FileExists(files::ProgramFile(QStringLiteral("NOINDEX"))); }

void DropMarkedIndexes(UpgradeRun& run)
{
    if (!NoIndexMarkerPresent())
        return;
    run.command(QStringLiteral("DROP INDEX UNO ON SCONTRINO"));
    run.command(QStringLiteral("DROP INDEX UNO ON SHORTCODE"));
}

}  // namespace talvero::db::upgrade
