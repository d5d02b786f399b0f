/*
 * Ties menu entry names to the windows they open. InstallMenuWindows registers one handler per
 * name: some are lambdas that call a show function directly, most are built by ModalOpening from
 * either a factory function or a window class. The small functions before it adapt windows that do
 * not fit those two shapes. The handlers hold a reference to the main window, so it has to live as
 * long as they can be called.
 */
#include "masters/forms/MasterMenuWindows.h"

#include "common/forms/ModalOpening.h"
#include "masters/articles/forms/FPLU.h"
#include "masters/articles/forms/PLUREP.h"
#include "masters/codetables/forms/MRKDSC.h"
#include "masters/codetables/forms/PWD.h"
#include "masters/codetables/forms/ServiceCodeWindows.h"
#include "masters/departments/forms/COLORI.h"
#include "masters/departments/forms/GRUPPOM.h"
#include "masters/departments/forms/IVA.h"
#include "masters/departments/forms/REPARTI.h"
#include "masters/keys/forms/FKEY.h"
#include "masters/keys/forms/PICKEY.h"
#include "masters/scales/forms/BILANCE.h"
#include "masters/texts/forms/TDESC.h"
#include "masters/texts/forms/TESTISCO.h"
#include "masters/texts/forms/TextWindows.h"
#include "masters/tracetables/forms/ReferenceWindows.h"
#include "platform/ui/Ui.h"
#include "rooms/MenuTable.h"

#include <QPointer>

namespace talvero::masters {

namespace {

// The scale window: the frame window the scale parts belong to.
QWidget* makeScales(QWidget* owner) { return scales::BILANCE::Open(owner)->form; }
// Open returns the window's object, not a widget; its form member is handed on, which gives the
// signature ModalOpening is passed for the other factories.
QWidget* makeDepartments(QWidget* owner) { return departments::REPARTI::Open(owner)->form; }

void openServicePassword(QWidget& main)
{
    // The window lives on the stack, which works because it is shown modally: ShowModal returns
    // before the window is destroyed. The callback has to be set before that call.
    service::PWD window(&main);
    // Service mode is switched on only from this callback, so merely opening and closing the
    // window does not set it here.
    window.onServiceOpened = [] { rooms::SetServiceMode(true); };
    ui::ShowModal(&window);
}

// The advertising texts from the vertical bar: modeless, without an owner, one instance that
// every such opening shows again.
void openAdvertisingModeless()
{
    // QPointer turns null when the widget is deleted, so the next opening creates a new window
    // instead of using a dangling pointer.
    static QPointer<QWidget> window;
    if (!window)
        window = texts::NewMerchandising(nullptr);
    window->show();
    // A window that is already open may lie behind others, where show alone changes nothing
    // visible.
    window->raise();
    window->activateWindow();
}

}  // namespace

void InstallMenuWindows(QWidget& main)
{
    using common::ModalOpening;
    using rooms::InstallMenuHandler;
    InstallMenuHandler(QStringLiteral("mnuAnaPLU"), [&main] { articles::ShowFPLU(&main); });
    InstallMenuHandler(QStringLiteral("mnuAnaVen"), [&main] { articles::ShowPLUREP(&main); });
    InstallMenuHandler(QStringLiteral("mnuAnaGrp"), ModalOpening(main, departments::NewGRUPPOM));
    InstallMenuHandler(QStringLiteral("mnuTabIVA"), ModalOpening(main, NewIVA));
    InstallMenuHandler(QStringLiteral("mnuTabGlm"), ModalOpening(main, NewCOLORI));
    InstallMenuHandler(QStringLiteral("mnuTabGrp"), ModalOpening(main, service::NewROVING));
    // The template form names the window class itself; the other calls pass a function that makes
    // the window.
    InstallMenuHandler(QStringLiteral("mnuTabMrk"), ModalOpening<service::MRKDSC>(main));
    InstallMenuHandler(QStringLiteral("mnuTabKey"), ModalOpening<keys::FKEY>(main));
    InstallMenuHandler(QStringLiteral("mnuTabPit"), ModalOpening<keys::PICKEY>(main));
    InstallMenuHandler(QStringLiteral("mnuTabOpe"), ModalOpening(main, texts::NewOPERATORI));
    InstallMenuHandler(QStringLiteral("mnuTxtCln"), ModalOpening(main, texts::NewCompany));
    InstallMenuHandler(QStringLiteral("mnuTxtDat"), ModalOpening(main, texts::NewDATE));
    InstallMenuHandler(QStringLiteral("mnuTxtDsc"), ModalOpening<texts::TDESC>(main));
    InstallMenuHandler(QStringLiteral("mnuTxtPbl"), ModalOpening(main, texts::NewMerchandising));
    InstallMenuHandler(QStringLiteral("mnuTxtScn"), ModalOpening<texts::TESTISCO>(main));
    // Same texts as mnuTxtPbl, but through the single modeless instance, so the main window stays
    // usable meanwhile.
    InstallMenuHandler(QStringLiteral("vmnuTxtPbl"), openAdvertisingModeless);
    InstallMenuHandler(QStringLiteral("mnuTxtPro"), ModalOpening(main, texts::NewPROMO));
    InstallMenuHandler(QStringLiteral("mnuUtlSrvM(1)"), ModalOpening(main, service::NewALLINEA));
    InstallMenuHandler(QStringLiteral("mnuUtlSrvM(2)"), ModalOpening(main, service::NewERRORI));
    InstallMenuHandler(QStringLiteral("mnuUtlSrvM(3)"), ModalOpening(main, service::NewEMISSIONE));
    InstallMenuHandler(QStringLiteral("mnuUtlSrvM(4)"), ModalOpening(main, service::NewTIPOBILA));
    InstallMenuHandler(QStringLiteral("mnuUtlSrvM(5)"), ModalOpening(main, service::NewTPREZZO));
    InstallMenuHandler(QStringLiteral("mnuAnaBil"), ModalOpening(main, makeScales));
    InstallMenuHandler(QStringLiteral("mnuAnaRep"), ModalOpening(main, makeDepartments));
    InstallMenuHandler(QStringLiteral("mnuUtlSrvAbl"), [&main] { openServicePassword(main); });
    InstallMenuHandler(QStringLiteral("mnuTrcISO"), ModalOpening(main, tracetables::NewTRCISO));
    InstallMenuHandler(QStringLiteral("mnuTrcAna"), ModalOpening(main, tracetables::NewVELLAN));
    InstallMenuHandler(QStringLiteral("mnuTrcCat"), ModalOpening(main, tracetables::NewCATEG));
    InstallMenuHandler(QStringLiteral("mnuTabCat"), ModalOpening(main, tracetables::NewSALESCAT));  // hidden and disabled in the menu
}

}  // namespace talvero::masters
