#pragma once
#include <QString>

namespace talvero::basic {
class BasicError;
}

namespace talvero::common {

// The old "Str" of an error number: a leading blank when it is not negative.
QString ErrorNumberText(long number);
// The shared helpers' error box: warning icon, OK, title "Messaggio di Servizio", the text
// prefix, the error number with its leading blank, one blank and the description.
void ShowServiceError(const QString& prefix, const basic::BasicError& error);

}  // namespace talvero::common
