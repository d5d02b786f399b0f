/*
 * Gives the window that ShowGiustifica opens two ways in over the main window: a menu handler, and
 * a switch body that sets TerminalMode first and returns the window's result. Both hold the main
 * window by reference, so it must outlive them.
 */
#include "justification/forms/JustificationMenuWindows.h"

#include "justification/forms/Giustifica.h"
#include "rooms/MenuTable.h"
#include "rooms/SwitchBodies.h"
#include "state/RunMode.h"

namespace talvero::justification {

void InstallMenuWindows(QWidget& main)
{
    rooms::InstallMenuHandler(QStringLiteral("mnuTrcGiu"), [&main] { ShowGiustifica(&main); });
    rooms::InstallSwitchBody(QStringLiteral("GIUSTIFICA"), [&main] {
        mainwin::TerminalMode = true;
        return ShowGiustifica(&main);
    });
}

}  // namespace talvero::justification
