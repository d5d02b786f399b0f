#include "justification/forms/JustificationMenuWindows.h"

#include "justification/forms/Giustifica.h"
#include "mainwin/MenuTable.h"
#include "mainwin/SwitchBodies.h"
#include "state/RunMode.h"

namespace talvero::justification {

void InstallMenuWindows(QWidget& main)
{
    mainwin::InstallMenuHandler(QStringLiteral("mnuTrcGiu"), [&main] { ShowGiustifica(&main); });
    mainwin::InstallSwitchBody(QStringLiteral("GIUSTIFICA"), [&main] {
        mainwin::TerminalMode = true;
        return ShowGiustifica(&main);
    });
}

}  // namespace talvero::justification
