// Ladder step 42001: the account passwords' column wide enough for their hash form.
#include "db/Database.h"
#include "upgrade/LadderSteps.h"
#include "upgrade/UpgradeRun.h"
#include "settings/accounts/PasswordColumn.h"

namespace talvero::db::upgrade {

void UpgradeTo42001(UpgradeRun& run)
{
    bool narrow = false;
    run.step([&] { narrow = accounts::PasswordColumnTooNarrow(DbConnection()); });
    if (narrow)
        run.connection(accounts::WidenPasswordColumnSql());
    run.storeVersion(42001);
}

}  // namespace talvero::db::upgrade
