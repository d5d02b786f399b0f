#include "mainwin/forms/MenuWindows.h"

#include "common/forms/ModalOpening.h"
#include "mainwin/MenuActions.h"
#include "mainwin/ProgramEnd.h"
#include "mainwin/forms/EUROCFG.h"
#include "mainwin/forms/WINMAIN.h"
#include "rooms/MenuTable.h"
#include "rooms/SwitchBodies.h"
#include "state/RunMode.h"

namespace talvero::mainwin {

namespace {

void endProgram(WINMAIN& main)
{
    int16_t cancel = 0;
    Form_Unload(cancel);
    if (cancel)
        return;
    // The question has been asked; the close that follows does not ask again.
    ExitNoConfirm = true;
    main.close();
}

}  // namespace

void InstallMenuWindows(WINMAIN& main)
{
    InstallCoreMenuHandlers();
    rooms::InstallMenuHandler(QStringLiteral("mnuUtlSrvM(6)"), common::ModalOpening<EUROCFG>(main));
    rooms::InstallMenuHandler(QStringLiteral("mnuEnd"), [&main] { endProgram(main); });
}

}  // namespace talvero::mainwin
