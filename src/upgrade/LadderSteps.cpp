#include "upgrade/LadderSteps.h"

#include "upgrade/UpgradeRun.h"

namespace talvero::db::upgrade {

// Steps that only store their value.
void UpgradeTo21042(UpgradeRun& run) { run.storeVersion(21042); }
void UpgradeTo21044(UpgradeRun& run) { run.storeVersion(21044); }
void UpgradeTo21052(UpgradeRun& run) { run.storeVersion(21052); }
void UpgradeTo21053(UpgradeRun& run) { run.storeVersion(21053); }
void UpgradeTo22000(UpgradeRun& run) { run.storeVersion(22000); }
void UpgradeTo22001(UpgradeRun& run) { run.storeVersion(22001); }
void UpgradeTo31004(UpgradeRun& run) { run.storeVersion(31004); }

// The steps with table changes and migrations are in ladder/.

}  // namespace talvero::db::upgrade
