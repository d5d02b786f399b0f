#include "mainwin/forms/MenuWindows.h"

#include "mainwin/MenuActions.h"
#include "mainwin/MenuTable.h"
#include "mainwin/ProgramEnd.h"
#include "mainwin/SwitchBodies.h"
#include "mainwin/forms/EUROCFG.h"
#include "mainwin/forms/WINMAIN.h"
#include "masters/codetables/forms/MRKDSC.h"
#include "masters/codetables/forms/PWD.h"
#include "masters/codetables/forms/ServiceCodeWindows.h"
#include "masters/articles/forms/FPLU.h"
#include "masters/articles/forms/PLUREP.h"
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
#include "sendreceive/forms/SENDALL.h"
#include "sendreceive/forms/SENDPLU.h"
#include "settings/forms/SETUP_PP.h"
#include "settings/forms/Utenti.h"
#include "state/RunMode.h"
#include "lotwindow/forms/KV40Openers.h"
#include "justification/forms/Giustifica.h"

#include <QPointer>
#include <memory>

namespace talvero::mainwin {

namespace {

// A window made over the main window, shown modally and destroyed when it closes.
template <typename Make>
void installModal(WINMAIN& main, const char* item, Make make)
{
    InstallMenuHandler(QString::fromLatin1(item), [&main, make] {
        std::unique_ptr<QWidget> window(make(&main));
        if (window)
            ui::ShowModal(window.get());
    });
}

template <typename Window>
QWidget* make(QWidget* owner)
{
    return new Window(owner);
}

// The scale window: the frame window the scale parts belong to.
QWidget* makeScales(QWidget* owner) { return scales::BILANCE::Open(owner)->form; }
QWidget* makeDepartments(QWidget* owner) { return masters::departments::REPARTI::Open(owner)->form; }

void openServicePassword(WINMAIN& main)
{
    service::PWD window(&main);
    window.onServiceOpened = [] { SetServiceMode(true); };
    ui::ShowModal(&window);
}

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

// The send and receive selections: modal over the main window, without a loop of their own.
// "&Accetta" hides the window while its batch runs and shows it again with the same ticks (the
// send selection from then on without the modal flag); a hide would end a modal loop, so the
// window owns itself and goes when "&Esci" closes it.
template <typename Window>
void openSelection(WINMAIN& main)
{
    auto* window = new Window(&main);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
}

// The advertising texts from the vertical bar: modeless, without an owner, one instance that
// every such opening shows again.
void openAdvertisingModeless()
{
    static QPointer<QWidget> window;
    if (!window)
        window = texts::NewMerchandising(nullptr);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

void InstallMenuWindows(WINMAIN& main)
{
    InstallCoreMenuHandlers();
    sendreceive::InstallSendPluWindow();
    InstallMenuHandler(QStringLiteral("mnuAnaPLU"), [&main] { masters::articles::ShowFPLU(&main); });
    InstallMenuHandler(QStringLiteral("mnuAnaVen"), [&main] { masters::articles::ShowPLUREP(&main); });
    installModal(main, "mnuAnaGrp", masters::departments::NewGRUPPOM);
    installModal(main, "mnuTabIVA", masters::NewIVA);
    installModal(main, "mnuTabGlm", masters::NewCOLORI);
    installModal(main, "mnuTabGrp", service::NewROVING);
    installModal(main, "mnuTabMrk", make<service::MRKDSC>);
    installModal(main, "mnuTabKey", make<keys::FKEY>);
    installModal(main, "mnuTabPit", make<keys::PICKEY>);
    installModal(main, "mnuTabOpe", texts::NewOPERATORI);
    installModal(main, "mnuTxtCln", texts::NewCompany);
    installModal(main, "mnuTxtDat", texts::NewDATE);
    installModal(main, "mnuTxtDsc", make<texts::TDESC>);
    installModal(main, "mnuTxtPbl", texts::NewMerchandising);
    installModal(main, "mnuTxtScn", make<texts::TESTISCO>);
    InstallMenuHandler(QStringLiteral("vmnuTxtPbl"), openAdvertisingModeless);
    installModal(main, "mnuTxtPro", texts::NewPROMO);
    installModal(main, "mnuUtlSrvM(0)", make<settings::SETUP_PP>);
    installModal(main, "mnuUtlSrvM(1)", service::NewALLINEA);
    installModal(main, "mnuUtlSrvM(2)", service::NewERRORI);
    installModal(main, "mnuUtlSrvM(3)", service::NewEMISSIONE);
    installModal(main, "mnuUtlSrvM(4)", service::NewTIPOBILA);
    installModal(main, "mnuUtlSrvM(5)", service::NewTPREZZO);
    installModal(main, "mnuUtlSrvM(6)", make<EUROCFG>);
    installModal(main, "mnuUsr", make<settings::Utenti>);
    installModal(main, "mnuAnaBil", makeScales);
    installModal(main, "mnuAnaRep", makeDepartments);
    InstallMenuHandler(QStringLiteral("mnuTrsRic"), [&main] { openSelection<sendreceive::RECEIVEALL>(main); });
    InstallMenuHandler(QStringLiteral("mnuTrsInv"), [&main] { openSelection<sendreceive::SENDALL>(main); });
    InstallMenuHandler(QStringLiteral("mnuUtlSrvAbl"), [&main] { openServicePassword(main); });
    InstallMenuHandler(QStringLiteral("mnuEnd"), [&main] { endProgram(main); });
    InstallMenuHandler(QStringLiteral("mnuTrcGiu"), [&main] { trace::ShowGiustifica(&main); });
    using lots::KV40Opener;
    InstallMenuHandler(QStringLiteral("mnuTabTrc"), [&main] { lots::OpenKV40(&main, KV40Opener::Menu); });
    InstallMenuHandler(QStringLiteral("vmnuTabTrc"), [&main] { lots::OpenKV40(&main, KV40Opener::VerticalMenu); });
    InstallSwitchBody(QStringLiteral("TRACC"), [&main] { return lots::OpenKV40(&main, KV40Opener::Tracc); });
    // "/KV40": the weighing terminal, whose whole run is the lot window.
    InstallSwitchBody(QStringLiteral("KV40"), [&main] { return lots::OpenKV40(&main, KV40Opener::Terminal); });
    installModal(main, "mnuTrcISO", masters::tracetables::NewTRCISO);
    installModal(main, "mnuTrcAna", masters::tracetables::NewVELLAN);
    installModal(main, "mnuTrcCat", masters::tracetables::NewCATEG);
    installModal(main, "mnuTabCat", masters::tracetables::NewSALESCAT);  // hidden and disabled in the menu
    // "/GIUSTI": the weighing terminal, whose whole run is the justification window.
    InstallSwitchBody(QStringLiteral("GIUSTIFICA"), [&main] {
        TerminalMode = true;
        return trace::ShowGiustifica(&main);
    });
}

}  // namespace talvero::mainwin
