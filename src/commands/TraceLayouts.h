#pragma once
#include "commands/RecordLayout.h"

#include <QList>

namespace talvero::commands {

// The records of the traceability table commands, shared by the builders and the simulated
// scale network.
const RecordLayout& Layout269Delete();  // CODPLU
const RecordLayout& Layout269Write();  // CODPLU, TRCDIR
const RecordLayout& Layout270Text();  // RIGA, TESTO0 .. TESTO9 (Null: blanks)
const RecordLayout& Layout287Delete();  // CODSHS
const RecordLayout& Layout287Write();  // CODSHS, DESSHS, COL1 .. COL10, LIMIT1, LIMIT2
const RecordLayout& Layout288();  // CODPLU, SHCODE (the value to send)

QList<const RecordLayout*> AllTraceLayouts();

// The name of the 270 field of direct-text column c (0 to 9).
QString TextColumn(int c);

}  // namespace talvero::commands
