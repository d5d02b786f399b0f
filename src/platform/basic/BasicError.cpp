/*
 * Turns run-time error numbers into their Italian texts and throws them as BasicError, so number
 * and description match in the errors raised here.
 */
#include "platform/basic/BasicError.h"

namespace talvero::basic {

QString errorDescription(long number)
{
    switch (number) {
    case err::InvalidProcedureCall: return QStringLiteral("Chiamata di routine o argomento non validi");
    case err::Overflow: return QStringLiteral("Overflow");
    case err::SubscriptOutOfRange: return QStringLiteral("Indice non compreso nell'intervallo");
    case err::TypeMismatch: return QStringLiteral("Tipo non corrispondente");
    case err::FileNotFound: return QStringLiteral("Impossibile trovare il file");
    case err::ObjectNotSet: return QStringLiteral("Variabile oggetto o variabile del blocco With non impostata");
    case err::InvalidUseOfNull: return QStringLiteral("Utilizzo non valido di Null");
    // Also reached by declared numbers without a text of their own: DiskFull gives "Errore 61".
    default: return QStringLiteral("Errore %1").arg(number);
    }
}

void raiseError(long number) { throw BasicError(number, errorDescription(number)); }

}  // namespace talvero::basic
