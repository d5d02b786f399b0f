#pragma once
#include "records/RecordLayout.h"

#include <QList>

namespace talvero::records {

// The records of the traceability table commands, shared by the builders and the simulated
// scale network.
const RecordLayout& Layout269Delete();  // CODPLU
const RecordLayout& Layout269Write();  // CODPLU, TRCDIR
const RecordLayout& Layout270Text();  // RIGA, TESTO0 .. TESTO9 (Null: blanks)
const RecordLayout& Layout287Delete();  // CODSHS
const RecordLayout& Layout287Write();  // CODSHS, DESSHS, COL1 .. COL10, LIMIT1, LIMIT2
const RecordLayout& Layout288();  // CODPLU, SHCODE (the value to send)
// The lot commands. The lot's column texts go in TESTO0 .. TESTO9, the weight limit field and its
// flag in LIMITE and FLAGLIMITE.
const RecordLayout& Layout289Delete();  // RIGA (its last three digits)
const RecordLayout& Layout289Request();  // RIGA
const RecordLayout& Layout270Lot();  // RIGA (last two digits), texts
const RecordLayout& Layout301Short();  // RIGA (last four digits), texts
const RecordLayout& Layout301Long();  // NUMERO (last four digits of the direct text), SLICE
const RecordLayout& Layout1301();  // RIGA, CODGM, limit, then TESTI (the rest of the line)
const RecordLayout& LayoutLotShortcode(bool wide);  // 287 or 302: RIGA, DESSHS, REF1 .. REF10, limit
const RecordLayout& LayoutLotShortcodeDelete(bool wide);  // RIGA
const RecordLayout& Layout1302Delete();  // RIGA, CODGM
const RecordLayout& Layout1302Limit();  // RIGA, CODGM, limit

QList<const RecordLayout*> AllTraceLayouts();

// The name of the 270 field of direct-text column c (0 to 9).
QString TextColumn(int c);

}  // namespace talvero::records
