#pragma once
#include <QString>

namespace talvero::lookups {

// The usual error box of a procedure: a beep, then "<procedure>_Error Nr.: <number> <description>"
// with the exclamation icon and the title "Messaggio di Servizio".
void ShowServiceError(const QString& procedure, long number, const QString& description);

}  // namespace talvero::lookups
