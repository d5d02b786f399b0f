#include "upgrade/UpgradeDatabase.h"

#include "db/Database.h"
#include "upgrade/InitialBlock.h"
#include "upgrade/Ladder.h"
#include "upgrade/NoIndexMarker.h"
#include "upgrade/UpgradeRun.h"
#include "state/ProgramVersion.h"

namespace talvero::db::upgrade {

int32_t& VersioneDB()
{
    static int32_t version = 0;
    return version;
}

void UpgradeDatabase()
{
    UpgradeRun run;
    const QString& programVersion = mainwin::VersioneProgramma();
    bool numeric = false;
    const qint64 program = programVersion.trimmed().toLongLong(&numeric);
    if (numeric && program > GetVersion()) {
        RunInitialBlock(run);
        // A ladder stopped at a step that could not store its value keeps that step's version,
        // so the next start enters it again rather than passing the rest of the ladder by.
        if (RunLadder(run, [] { return GetVersion(); }))
            run.storeVersion(programVersion);
    }
    DropMarkedIndexes(run);
    VersioneDB() = GetVersion();
}

}  // namespace talvero::db::upgrade
