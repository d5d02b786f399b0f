#pragma once

namespace talvero::db::upgrade {

class UpgradeRun;

// One function per step of the version ladder, named by the value it stores. Each ends by
// storing its value (UpgradeRun::storeVersion), so the next pass of the ladder reads it.
void UpgradeTo21042(UpgradeRun& run);
void UpgradeTo21044(UpgradeRun& run);
void UpgradeTo21045(UpgradeRun& run);
void UpgradeTo21049(UpgradeRun& run);
void UpgradeTo21052(UpgradeRun& run);
void UpgradeTo21053(UpgradeRun& run);
void UpgradeTo21054(UpgradeRun& run);
void UpgradeTo22000(UpgradeRun& run);
void UpgradeTo22001(UpgradeRun& run);
void UpgradeTo22003(UpgradeRun& run);
void UpgradeTo22007(UpgradeRun& run);
void UpgradeTo22011(UpgradeRun& run);
void UpgradeTo22016(UpgradeRun& run);
void UpgradeTo22020(UpgradeRun& run);
void UpgradeTo30000(UpgradeRun& run);
void UpgradeTo31001(UpgradeRun& run);
void UpgradeTo31002(UpgradeRun& run);
void UpgradeTo31004(UpgradeRun& run);
void UpgradeTo31005(UpgradeRun& run);
void UpgradeTo31006(UpgradeRun& run);
void UpgradeTo40000(UpgradeRun& run);
// After step 40000 is committed: the setting LivelloTracciabilita moves up by one.
void RemapTraceLevel(UpgradeRun& run);
void UpgradeTo40004(UpgradeRun& run);
void UpgradeTo41000(UpgradeRun& run);
void UpgradeTo42000(UpgradeRun& run);
void UpgradeTo42001(UpgradeRun& run);
void UpgradeTo42002(UpgradeRun& run);
void UpgradeTo42003(UpgradeRun& run);
void UpgradeTo42004(UpgradeRun& run);

}  // namespace talvero::db::upgrade
