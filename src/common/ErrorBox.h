#pragma once
#include <QString>

namespace talvero::basic {
class BasicError;
}

namespace talvero::common {

// How the error number is written in the box: as it is, or in the old "Str" form with a
// leading blank when it is not negative (the text helpers' boxes).
enum class ErrorNumberForm { Plain, WithLeadingBlank };

QString ErrorNumberText(long number, ErrorNumberForm form = ErrorNumberForm::WithLeadingBlank);

// The error box of a procedure without the beep: "<procedure>_Error Nr.: <number> <description>"
// with the exclamation icon and the title "Messaggio di Servizio".
void ShowErrorBox(const QString& procedure, const basic::BasicError& error,
                  ErrorNumberForm form = ErrorNumberForm::Plain);

// The usual error box of a procedure: a beep, then "<procedure>_Error Nr.: <number> <description>"
// with the exclamation icon and the title "Messaggio di Servizio".
void ShowProcedureError(const QString& procedure, long number, const QString& description,
                        ErrorNumberForm form = ErrorNumberForm::Plain);
void ShowProcedureError(const QString& procedure, const basic::BasicError& error,
                        ErrorNumberForm form = ErrorNumberForm::Plain);
// The same under the window's own title.
void ShowProcedureError(const QString& procedure, const basic::BasicError& error, ErrorNumberForm form,
                        const QString& title);

// The "DEBUG" box of a procedure, without a beep: "<procedure> Error: <number> <description>" with
// the critical icon.
void ShowDebugBox(const QString& procedure, const basic::BasicError& error);

}  // namespace talvero::common
