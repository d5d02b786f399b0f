#include "common/ErrorBox.h"

#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"

namespace talvero::common {

QString ErrorNumberText(long number, ErrorNumberForm form)
{
    const bool blank = form == ErrorNumberForm::WithLeadingBlank && number >= 0;
    return (blank ? QStringLiteral(" ") : QString()) + QString::number(number);
}

namespace {
void ErrorBox(const QString& procedure, long number, const QString& description, ErrorNumberForm form,
              const QString& title = QStringLiteral("Messaggio di Servizio"))
{
    ui::MsgBox(procedure + QStringLiteral("_Error Nr.: ") + ErrorNumberText(number, form) + QLatin1Char(' ')
                   + description,
               ui::mb::OKOnly | ui::mb::Exclamation, title);
}
}  // namespace

void ShowErrorBox(const QString& procedure, const basic::BasicError& error, ErrorNumberForm form)
{
    ErrorBox(procedure, error.number(), error.description(), form);
}

void ShowProcedureError(const QString& procedure, long number, const QString& description, ErrorNumberForm form)
{
    ui::Beep();
    ErrorBox(procedure, number, description, form);
}

void ShowProcedureError(const QString& procedure, const basic::BasicError& error, ErrorNumberForm form)
{
    ShowProcedureError(procedure, error.number(), error.description(), form);
}

void ShowProcedureError(const QString& procedure, const basic::BasicError& error, ErrorNumberForm form,
                        const QString& title)
{
    ui::Beep();
    ErrorBox(procedure, error.number(), error.description(), form, title);
}

void ShowDebugBox(const QString& procedure, const basic::BasicError& error)
{
    ui::MsgBox(procedure + QStringLiteral(" Error: ") + QString::number(error.number()) + QLatin1Char(' ')
                   + error.description(),
               ui::mb::OKOnly | ui::mb::Critical, QStringLiteral("DEBUG"));
}

}  // namespace talvero::common
