#pragma once

namespace talvero::db::upgrade {

class UpgradeRun;

// The loops of the initial block; each is skipped as a whole when its opening SELECT fails.

// SHCODE: checks that the table can be read, rebuilds it when it cannot (keeping the rows that
// can be copied; never while another workstation holds it), then sets a Null GMERCE to 0.
void CheckShcode(UpgradeRun& run);
// RPSHS: a Null RETE becomes 0, by day and short code.
void FillRpshsRete(UpgradeRun& run);
// GMERCE: a Null FLAG becomes 0, by department and group.
void FillGmerceFlag(UpgradeRun& run);
// PKEY: a Null FLAG becomes 0 and a Null CATEG the setting RX5Image, by department, scale, key.
void FillPkeyFlagCateg(UpgradeRun& run);
// RKEY: a table that does not show the second layout (column FKEY) is made anew in it.
void CheckRkeyLayout(UpgradeRun& run);
// KEYBOARD: the six keyboard models, each inserted only when its code is not there yet.
void SeedKeyboard(UpgradeRun& run);

}  // namespace talvero::db::upgrade
