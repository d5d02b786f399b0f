#include "settings/forms/SettingsMenuWindows.h"

#include "common/forms/ModalOpening.h"
#include "rooms/MenuTable.h"
#include "settings/forms/SETUP_PP.h"
#include "settings/forms/Utenti.h"

namespace talvero::settings {

void InstallMenuWindows(QWidget& main)
{
    rooms::InstallMenuHandler(QStringLiteral("mnuUtlSrvM(0)"), common::ModalOpening<SETUP_PP>(main));
    rooms::InstallMenuHandler(QStringLiteral("mnuUsr"), common::ModalOpening<Utenti>(main));
    InstallSettingsWindowOpener();
}

}  // namespace talvero::settings
