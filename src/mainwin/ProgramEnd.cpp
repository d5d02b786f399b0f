/*
 * Decides how the main window closes: Form_QueryUnload sees the reason first and may set
 * ExitNoConfirm, which Form_Unload then reads; in lots server mode both hand over to the server's
 * own close functions.
 */
#include "mainwin/ProgramEnd.h"

#include "mainwin/LotsServer.h"
#include "platform/ui/Ui.h"
#include "state/RunMode.h"
#include "transfer/TransferBatch.h"

namespace talvero::mainwin {

namespace {
bool serverMode() { return BatchJob == QLatin1String("UPDATELOTTI"); }
}  // namespace

void Form_QueryUnload(int16_t& cancel, int16_t reason)
{
    if (serverMode()) {
        ServerQueryUnload(cancel, reason);
        return;
    }
    if (reason == 2 || reason == 3)
        ExitNoConfirm = true;
}

void Form_Unload(int16_t& cancel)
{
    if (serverMode()) {
        ServerUnload();
        return;
    }
    if (ExitNoConfirm)
        return;
    if (ui::MsgBox(QStringLiteral("Siete sicuri di voler uscire da Talvero"), ui::mb::OKCancel | ui::mb::Question,
                   QStringLiteral("Messaggio di servizio"))
        != ui::mb::OK) {
        // Any answer but OK counts as a no and keeps the program running.
        cancel = 1;
        return;
    }
    transfer::AppendCommandLog(QStringLiteral(" Fine sessione Talvero"));
}

}  // namespace talvero::mainwin
