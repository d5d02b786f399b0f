#include "app/MenuRooms.h"

#include "justification/forms/JustificationMenuWindows.h"
#include "lotwindow/forms/LotMenuWindows.h"
#include "mainwin/forms/MenuWindows.h"
#include "mainwin/forms/WINMAIN.h"
#include "masters/forms/MasterMenuWindows.h"
#include "sendreceive/forms/TransmissionMenuWindows.h"
#include "settings/forms/SettingsMenuWindows.h"

namespace talvero::app {

void InstallMenuRooms(mainwin::WINMAIN& window)
{
    mainwin::InstallMenuWindows(window);
    masters::InstallMenuWindows(window);
    settings::InstallMenuWindows(window);
    sendreceive::InstallMenuWindows(window);
    lotwindow::InstallMenuWindows(window);
    justification::InstallMenuWindows(window);
}

}  // namespace talvero::app
