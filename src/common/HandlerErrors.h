#pragma once
#include <QString>
#include <exception>

namespace talvero::basic {
class BasicError;
}

namespace talvero::common {

// What a window says when another station holds the database past the busy wait.
QString BusyArchiveText();

// The text of a handler's error: another station holding the database is said so, any other
// error by its own description.
QString HandlerErrorText(const basic::BasicError& error);
// A handler's error in the `Failure` box (critical, "Errore"); what was typed stays as it is.
void TellHandlerError(const basic::BasicError& error);

// The last guard of the event dispatch: what a handler let through is written in LOG.APP with the
// event's receiver and told in the `Failure` box; the program goes on.
void TellEventFailure(const QString& receiver, std::exception_ptr error);

}  // namespace talvero::common
