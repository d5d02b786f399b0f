#pragma once
#include <cstdint>

namespace talvero::lots {

// 1: the lot send takes only changed lots (FLAG = 1 or FLGUPD > 0); 0: every lot. Set to 1 at
// every settings load and after each lot send; the lot window sets 0 for a full send.
inline int16_t ChangedLotsOnly = 0;

inline void ResetLotState() { ChangedLotsOnly = 0; }

}  // namespace talvero::lots
