#pragma once
#include "commands/RecordLayout.h"

#include <QList>

namespace talvero::lots {

// The records of the traceability table commands, shared by the builders and the simulated
// scale network.
const commands::RecordLayout& Layout269Delete();   // CODPLU
const commands::RecordLayout& Layout269Write();    // CODPLU, TRCDIR
const commands::RecordLayout& Layout270Text();     // RIGA, TESTO0 .. TESTO9 (Null: blanks)
const commands::RecordLayout& Layout287Delete();   // CODSHS
const commands::RecordLayout& Layout287Write();    // CODSHS, DESSHS, COL1 .. COL10, LIMIT1, LIMIT2
const commands::RecordLayout& Layout288();         // CODPLU, SHCODE (the value to send)

QList<const commands::RecordLayout*> AllTraceLayouts();

// The name of the 270 field of direct-text column c (0 to 9).
QString TextColumn(int c);

}  // namespace talvero::lots
