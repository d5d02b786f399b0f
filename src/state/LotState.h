#pragma once
#include <cstdint>

namespace talvero::lots {

// 1: the lot send takes only changed lots (FLAG 1, Null read so, or FLGUPD > 0); 0: every lot. Set to 1 at
// every settings load and after each lot send; the lot window sets 0 for a full send.
inline int16_t ChangedLotsOnly = 0;

// The lot updates the last weight upkeep issued and the RTRC rows they changed (owner: the lot
// upkeep); the lots server logs them after each cycle.
inline int16_t LottiVerificati = 0;
inline int16_t LottiAggiornati = 0;

// The lot in hand the lot window left when it closed (0 = none; owner: the lot window, whose
// entry holds the lot in hand while it is open): the next opening starts from it.
inline int32_t SerialNumberCorrente = 0;

// The lot window's flags: a lot send of the window is running (a second one does nothing; the
// window's load and the justification register clear it) and the window's first activation has
// run (cleared when it closes).
inline bool InvioLottiInCorso = false;
inline bool FormAttivato = false;
// The serial label printer has had its reset sequence: sent before the first serial label of
// the run only.
inline bool StampanteInizializzata = false;

inline void ResetLotState()
{
    SerialNumberCorrente = 0;
    InvioLottiInCorso = FormAttivato = StampanteInizializzata = false;
    ChangedLotsOnly = 0;
    LottiVerificati = 0;
    LottiAggiornati = 0;
}

}  // namespace talvero::lots
