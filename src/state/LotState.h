#pragma once
#include <cstdint>

namespace talvero::lots {

// 1: the lot send takes only changed lots (FLAG = 1 or FLGUPD > 0); 0: every lot. Set to 1 at
// every settings load and after each lot send; the lot window sets 0 for a full send.
inline int16_t ChangedLotsOnly = 0;

// Lots examined and lots changed by the last run of the weight upkeep (owner: the lot upkeep,
// which sets both to 0 when it starts); the lots server logs them.
inline int16_t LottiControllati = 0;
inline int16_t LottiAggiornati = 0;

inline void ResetLotState()
{
    ChangedLotsOnly = 0;
    LottiControllati = LottiAggiornati = 0;
}

}  // namespace talvero::lots
