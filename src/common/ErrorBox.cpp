#include "common/ErrorBox.h"

#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"

namespace talvero::common {

QString ErrorNumberText(long number)
{
    return (number >= 0 ? QStringLiteral(" ") : QString()) + QString::number(number);
}

void ShowServiceError(const QString& prefix, const basic::BasicError& error)
{
    ui::MsgBox(prefix + ErrorNumberText(error.number()) + QLatin1Char(' ') + error.description(),
               ui::mb::OKOnly | ui::mb::Exclamation, QStringLiteral("Messaggio di Servizio"));
}

}  // namespace talvero::common
