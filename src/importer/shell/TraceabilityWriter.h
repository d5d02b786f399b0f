#pragma once
#include <QString>

namespace talvero::importer {

// Kind 06 of 4PLU-SEQ: the article's traceability type (SHCODE) and, for type 101, its direct
// column rows (PLUTRC), all in one transaction. True when stored.
bool InsTrc(const QString& codRep, const QString& codPlu, const QString& trcData);

// The two-character tare code of a department for a Corlina tare-weight field: the code of the
// department's tare of that weight, else the weight itself; "00" when either has more than two
// characters or the lookup fails.
QString CheckTara(const QString& codRep, const QString& whtTara);

}  // namespace talvero::importer
