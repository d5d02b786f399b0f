#pragma once
#include "lots/LotChecksums.h"

#include <QString>

namespace talvero::db::upgrade {

using lots::ColumnCounts;
using lots::UpdateRTRC_Checksum32;

// The 16-bit checksums (CRC-16/ARC, four hexadecimal digits) of every batch with STATUS < 6:
// the trimmed texts of its counting columns. A failure ends it with a "DEBUG" box.
void InitRTRC_Checksum();

}  // namespace talvero::db::upgrade
