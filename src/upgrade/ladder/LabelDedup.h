#pragma once

namespace talvero::db::upgrade {

class UpgradeRun;

// Leaves every article (CODREP, CODPLU) of ETIPLU with the rows of one label number: that of its
// newest row (highest IDINDEX). Rows with a Null LABELN stay; failing statements are skipped.
void DeleteEtiPluDuplicates(UpgradeRun& run);

}  // namespace talvero::db::upgrade
