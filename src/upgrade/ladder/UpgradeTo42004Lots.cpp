// Ladder step 42004: indexes on the lot register, whose closed lots keep their short code.
// DUE finds the open lots of a short code in a department and group without visiting the closed
// ones (the importer closes them at every new lot, the lot window reads its row), and the row 0
// of a department. TRE gives the lot window's list the open lots of its department and group
// alone. An index led by the department alone would take the look-ups of one row from DUE and
// walk every open lot of the department for each. QUATTRO gives the newest lot of a department
// and group (its greatest serial number), CINQUE a lot by its serial number, as the lot window,
// the register and the importer look them up. UNO is made again after them, so that statements
// on the short code alone keep the plan they had (between indexes that serve a statement
// equally SQLite tends to take the one made last); the readers that need the rows in the order
// they were written ask for it.
#include "upgrade/LadderSteps.h"
#include "upgrade/UpgradeRun.h"

namespace talvero::db::upgrade {

void UpgradeTo42004(UpgradeRun& run)
{
    run.command(QStringLiteral("CREATE INDEX DUE ON RTRC (RIGA,CODREP,CODGM,STATUS)"));
    run.command(QStringLiteral("CREATE INDEX TRE ON RTRC (CODREP,CODGM,STATUS,RIGA)"));
    run.command(QStringLiteral("CREATE INDEX QUATTRO ON RTRC (CODREP,CODGM,SERIALNUMBER)"));
    run.command(QStringLiteral("CREATE INDEX CINQUE ON RTRC (SERIALNUMBER)"));
    run.command(QStringLiteral("DROP INDEX UNO ON RTRC"));
    run.command(QStringLiteral("CREATE INDEX UNO ON RTRC (RIGA)"));
    run.storeVersion(42004);
}

}  // namespace talvero::db::upgrade
