#include "db/upgrade/LadderSteps.h"

#include "db/upgrade/UpgradeRun.h"

namespace talvero::db::upgrade {

// Steps that only store their value.
void UpgradeTo21042(UpgradeRun& run) { run.storeVersion(21042); }
void UpgradeTo21044(UpgradeRun& run) { run.storeVersion(21044); }
void UpgradeTo21052(UpgradeRun& run) { run.storeVersion(21052); }
void UpgradeTo21053(UpgradeRun& run) { run.storeVersion(21053); }
void UpgradeTo22000(UpgradeRun& run) { run.storeVersion(22000); }
void UpgradeTo22001(UpgradeRun& run) { run.storeVersion(22001); }
void UpgradeTo31004(UpgradeRun& run) { run.storeVersion(31004); }

// Steps whose table changes and migrations come with their own work; until then they store
// their value, so the ladder walks through them.
void UpgradeTo21045(UpgradeRun& run) { run.storeVersion(21045); }
void UpgradeTo21049(UpgradeRun& run) { run.storeVersion(21049); }
void UpgradeTo21054(UpgradeRun& run) { run.storeVersion(21054); }
void UpgradeTo22003(UpgradeRun& run) { run.storeVersion(22003); }
void UpgradeTo22007(UpgradeRun& run) { run.storeVersion(22007); }
void UpgradeTo22011(UpgradeRun& run) { run.storeVersion(22011); }
void UpgradeTo22016(UpgradeRun& run) { run.storeVersion(22016); }
void UpgradeTo22020(UpgradeRun& run) { run.storeVersion(22020); }
void UpgradeTo30000(UpgradeRun& run) { run.storeVersion(30000); }
void UpgradeTo31001(UpgradeRun& run) { run.storeVersion(31001); }
void UpgradeTo31002(UpgradeRun& run) { run.storeVersion(31002); }
void UpgradeTo31005(UpgradeRun& run) { run.storeVersion(31005); }
void UpgradeTo31006(UpgradeRun& run) { run.storeVersion(31006); }
void UpgradeTo40000(UpgradeRun& run) { run.storeVersion(40000); }
void UpgradeTo40004(UpgradeRun& run) { run.storeVersion(40004); }
void UpgradeTo41000(UpgradeRun& run) { run.storeVersion(41000); }
void UpgradeTo42000(UpgradeRun& run) { run.storeVersion(42000); }

}  // namespace talvero::db::upgrade
