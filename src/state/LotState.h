#pragma once
#include <QString>
#include <cstdint>

namespace talvero::lots {

// 1: the lot send takes only changed lots (FLAG 1, Null read so, or FLGUPD > 0); 0: every lot. Set to 1 at
// every settings load and after each lot send; the lot window sets 0 for a full send.
inline int16_t ChangedLotsOnly = 0;

// The lot updates the last weight upkeep issued and the RTRC rows they changed (owner: the lot
// upkeep); the lots server logs them after each cycle.
inline int16_t LottiVerificati = 0;
inline int16_t LottiAggiornati = 0;

// The lot window's working values, shared with the scanner and weighing dialogs: the raw text of
// the label the scanner has just read for the entry ("" when typed), the authentication number
// of the last weighing on the terminal ("" when none; one save uses it at most), the serial
// number of the lot in hand (0 = none) and the text of the P.Q.C. columns.
inline QString ScannedLabel;
inline QString AlibiPesata;
inline int32_t SerialNumberCorrente = 0;
inline QString TestoPQC;

// The lot window's flags and the answers of its dialogs: a lot send of the window is running
// (a second one does nothing; the window's load and the justification register clear it), the
// window's first activation has run (cleared when it closes), the label copies chosen in the
// label-count dialog (0 prints nothing), the operation done in the special lot operations dialog
// (0 none, 1 eliminated, 2 exhausted, 4 sold weight reversed), the net weight accepted on the
// weighing terminal in grams ("" when none) and whether that dialog was opened by the lot window.
inline bool InvioLottiInCorso = false;
inline bool FormAttivato = false;
inline int16_t NumeroLabel = 0;
inline int16_t OperazioneLotto = 0;
inline QString PesoPesata;
inline bool PesataDaLotti = false;
// The serial label printer has had its reset sequence: sent before the first serial label of
// the run only.
inline bool StampanteInizializzata = false;

inline void ResetLotState()
{
    ScannedLabel.clear();
    AlibiPesata.clear();
    SerialNumberCorrente = 0;
    TestoPQC.clear();
    InvioLottiInCorso = FormAttivato = PesataDaLotti = StampanteInizializzata = false;
    NumeroLabel = OperazioneLotto = 0;
    PesoPesata.clear();
    ChangedLotsOnly = 0;
    LottiVerificati = 0;
    LottiAggiornati = 0;
}

}  // namespace talvero::lots
