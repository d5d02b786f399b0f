#include "common/ErrorBox.h"

#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"

namespace talvero::common {

QString ErrorNumberText(long number, ErrorNumberForm form)
{
    const bool blank = form == ErrorNumberForm::WithLeadingBlank && number >= 0;
    return (blank ? QStringLiteral(" ") : QString()) + QString::number(number);
}

void ShowProcedureError(const QString& procedure, long number, const QString& description, ErrorNumberForm form)
{
    ui::Beep();
    ui::MsgBox(procedure + QStringLiteral("_Error Nr.: ") + ErrorNumberText(number, form) + QLatin1Char(' ') + description,
               ui::mb::OKOnly | ui::mb::Exclamation, QStringLiteral("Messaggio di Servizio"));
}

void ShowProcedureError(const QString& procedure, const basic::BasicError& error, ErrorNumberForm form)
{
    ShowProcedureError(procedure, error.number(), error.description(), form);
}

}  // namespace talvero::common
