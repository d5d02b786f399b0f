#pragma once
#include <cstdint>

namespace talvero::lots {

// 1: the lot send takes only changed lots (FLAG = 1 or FLGUPD > 0); 0: every lot. Set to 1 at
// every settings load and after each lot send; the lot window sets 0 for a full send.
inline int16_t ChangedLotsOnly = 0;

// The lot updates the last weight upkeep issued and the RTRC rows they changed (owner: the lot
// upkeep); the lots server logs them after each cycle.
inline int16_t LottiVerificati = 0;
inline int16_t LottiAggiornati = 0;

inline void ResetLotState()
{
    ChangedLotsOnly = 0;
    LottiVerificati = 0;
    LottiAggiornati = 0;
}

}  // namespace talvero::lots
