#include "common/lookups/ProcedureError.h"

#include "platform/ui/Ui.h"

namespace talvero::lookups {

void ShowProcedureError(const QString& procedure, long number, const QString& description)
{
    ui::Beep();
    ui::MsgBox(procedure + QStringLiteral("_Error Nr.: ") + QString::number(number) + QLatin1Char(' ') + description,
               ui::mb::Exclamation, QStringLiteral("Messaggio di Servizio"));
}

}  // namespace talvero::lookups
