/*
 * Runs the menu-window installers of six namespaces one after the other on the same main window,
 * so that a test gets them all with one call; it keeps no state of its own.
 */
#include "mainwin/forms/EveryMenuWindow.h"

#include "justification/forms/JustificationMenuWindows.h"
#include "lotwindow/forms/LotMenuWindows.h"
#include "mainwin/forms/MenuWindows.h"
#include "mainwin/forms/WINMAIN.h"
#include "masters/forms/MasterMenuWindows.h"
#include "sendreceive/forms/TransmissionMenuWindows.h"
#include "settings/forms/SettingsMenuWindows.h"

namespace talvero::test {

void InstallEveryMenuWindow(mainwin::WINMAIN& main)
{
    mainwin::InstallMenuWindows(main);
    masters::InstallMenuWindows(main);
    settings::InstallMenuWindows(main);
    sendreceive::InstallMenuWindows(main);
    lots::InstallMenuWindows(main);
    trace::InstallMenuWindows(main);
}

}  // namespace talvero::test
