#pragma once
#include <QString>

namespace talvero::lookups {

// The usual error box of a procedure: a beep, then "<procedure>_Error Nr.: <number> <description>"
// (the number as it is, no leading blank) with the exclamation icon and the title
// "Messaggio di Servizio".
void ShowProcedureError(const QString& procedure, long number, const QString& description);

}  // namespace talvero::lookups
