/*
 * Lets a send go ahead when lots are waiting, and otherwise leaves a full send to the user's
 * answer.
 */
#include "lotwindow/LotSendCheck.h"

#include "platform/ui/Ui.h"
#include "state/LotState.h"
#include "lots/LotNumbering.h"

namespace talvero::lotwindow {

int16_t seTrasmissione()
{
    if (lots::LotsWaiting())
        return 1;
    if (ui::MsgBox(QStringLiteral("Non ci sono variazioni, Vuoi fare la trasmissione globale ? "),
                   ui::mb::OKCancel | ui::mb::Question, QStringLiteral("Messaggio di servizio"))
        != ui::mb::OK)
        return 0;
    // Changed only after OK; Cancel leaves it as it was.
    lots::ChangedLotsOnly = 0;
    return 1;
}

}  // namespace talvero::lotwindow
