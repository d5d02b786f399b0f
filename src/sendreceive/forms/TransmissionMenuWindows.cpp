#include "sendreceive/forms/TransmissionMenuWindows.h"

#include "rooms/MenuTable.h"
#include "sendreceive/forms/SENDALL.h"
#include "sendreceive/forms/SENDPLU.h"

namespace talvero::sendreceive {

namespace {

// The send and receive selections: modal over the main window, without a loop of their own.
// "&Accetta" hides the window while its batch runs and shows it again with the same ticks (the
// send selection from then on without the modal flag); a hide would end a modal loop, so the
// window owns itself and goes when "&Esci" closes it.
template <typename Window>
void openSelection(QWidget& main)
{
    auto* window = new Window(&main);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
}

}  // namespace

void InstallMenuWindows(QWidget& main)
{
    InstallSendPluWindow();
    rooms::InstallMenuHandler(QStringLiteral("mnuTrsRic"), [&main] { openSelection<RECEIVEALL>(main); });
    rooms::InstallMenuHandler(QStringLiteral("mnuTrsInv"), [&main] { openSelection<SENDALL>(main); });
}

}  // namespace talvero::sendreceive
