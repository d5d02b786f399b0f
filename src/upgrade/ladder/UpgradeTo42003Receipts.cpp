// Ladder step 42003: a receipt may hold the same article line twice (two packs of one article at
// one price). OCCORRENZA numbers the copies of a line within its receipt, in the order the scale
// gives them, and joins the unique index UNO, which still refuses a receipt read again. A row
// written without it (an older station, another SQLite client) takes 1 and is refused as a second
// copy, as before.
#include "upgrade/LadderSteps.h"
#include "upgrade/UpgradeRun.h"

namespace talvero::db::upgrade {

void UpgradeTo42003(UpgradeRun& run)
{
    run.connection(QStringLiteral("ALTER TABLE SCONTRINO ADD COLUMN OCCORRENZA LONG NOT NULL DEFAULT 1"));
    // Dropped and made again by name: the NOINDEX marker drops it as UNO at every start.
    run.command(QStringLiteral("DROP INDEX UNO ON SCONTRINO"));
    run.command(QStringLiteral("CREATE UNIQUE INDEX UNO ON SCONTRINO "
                               "(SCONTRINO,DATA,ORA,REPARTO,BILANCIA,TIPOTRAN,PLU,TOTALEPESO,TOTALE,OCCORRENZA)"));
    run.storeVersion(42003);
}

}  // namespace talvero::db::upgrade
