#include "trace/lots/LotChecksums.h"

#include "db/upgrade/ladder/Checksums.h"

namespace talvero::lots {

// One rule for the lot checksums: the register and the schema upgrade store the same value.
void UpdateRTRC_Checksum32(bool onlyOpen) { db::upgrade::UpdateRTRC_Checksum32(onlyOpen); }

}  // namespace talvero::lots
