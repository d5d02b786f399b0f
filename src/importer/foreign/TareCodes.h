#pragma once
#include <QString>

namespace talvero::importer {

// The tare code of department CodRep for the weight TareValue (grams, blanks around it): "0"
// when the weight is not above 0; the code of the department's tare of that weight (reserved
// codes left out; a deleted one, FLAG 2, comes back with FLAG 1); else a new tare with the lowest
// free code that ReservedTareList does not hold, FLAG 1.
// A database error gives no code: the box "Error in GetTareIndex()" (Abort, Retry, Ignore; a job
// answers Abort); Abort ends the importer (ImporterFatalEnd), Retry and Ignore raise the error so
// the record is rejected and no article names a tare that is not there.
QString GetTareIndex(const QString& CodRep, const QString& TareValue);

}  // namespace talvero::importer
