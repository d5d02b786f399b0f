#include "answers/InterpretRCmd.h"
#include "commands/Commands.h"
#include "commands/LotCommands.h"
#include "commands/TraceCommands.h"
#include "common/forms/EventGuard.h"
#include "mainwin/CommandLine.h"
#include "mainwin/EuroPhase.h"
#include "mainwin/Exports.h"
#include "mainwin/LaterServices.h"
#include "mainwin/ReportSwitches.h"
#include "mainwin/WindowSwitches.h"
#include "mainwin/StartUp.h"
#include "mainwin/TraceReports.h"
#include "mainwin/forms/MenuWindows.h"
#include "mainwin/forms/WINMAIN.h"
#include "justification/forms/JustificationMenuWindows.h"
#include "masters/forms/MasterMenuWindows.h"
#include "masters/articles/forms/ArticleSideWindows.h"
#include "masters/tracetables/forms/PLUCOL.h"
#include "platform/ui/forms/Application.h"
#include "reports/SalesRetention.h"
#include "reports/forms/PLUPRT.h"
#include "reports/forms/ReportParameterWindows.h"
#include "reports/forms/ReportPrinter.h"
#include "sendreceive/forms/TransmissionMenuWindows.h"
#include "settings/forms/LOGIN.h"
#include "settings/forms/SettingsMenuWindows.h"
#include "state/RunMode.h"
#include "state/WinMainCaption.h"
#include "lotwindow/forms/KV40Labels.h"
#include "lotwindow/forms/LotMenuWindows.h"
#include "lotwindow/forms/PQCScn.h"
#include "lotwindow/forms/Kv40f2.h"
#include "lotwindow/forms/WHINTER.h"
#include "transfer/forms/FMSerial.h"
#include "transfer/forms/WaitForms.h"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace talvero;
    const QString commandLine = ui::CommandLineText(argc, argv);
    // A job needs no display: it runs on the offscreen platform with the batch ui (no box); so
    // does a report switch where no display exists, and its report prints.
    const bool interactive = mainwin::IsInteractiveStart(commandLine);
    if (!ui::PreparePlatform(interactive,
                             "Nessun display: avviare un lavoro senza finestre, per esempio TalveroClient /SENDVAR",
                             interactive && mainwin::IsReportStart()))
        return 2;
    const auto app = ui::CreateApplication(argc, argv, interactive, QStringLiteral("Talvero"));
    common::InstallEventGuard();
    mainwin::NoScreen = interactive && ui::ScreenlessPlatform();
    answers::InstallAnswerInterpreter();
    mainwin::laterServices().Command269 = commands::Command269;
    mainwin::laterServices().Command288 = commands::Command288;
    mainwin::laterServices().UpdateLotti = commands::UpdateLotti;
    commands::SetApplRetention(reports::ApplRetention);
    transfer::InstallSerialLink();
    mainwin::InstallReportSwitches();
    mainwin::InstallEuroPhaseSwitches();
    mainwin::InstallExportSwitches();
    std::unique_ptr<mainwin::WINMAIN> window;
    if (interactive) {
        transfer::InstallBatchWindows();
        masters::articles::RegisterArticleSideWindows();
        masters::tracetables::RegisterArticleTraceColumns();
        reports::RegisterPluPrint();
        reports::InstallReportWindows();
        lots::RegisterLotLabels();
        trace::RegisterScannerWindow();
        trace::RegisterWeighingWindow();
        trace::RegisterSpecialOperationsWindow();
        mainwin::ShiftKeyHeld() = [] { return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier; };
        window = std::make_unique<mainwin::WINMAIN>();
        settings::InstallLoginWindow(*window);
        // The menu's windows, room by room.
        mainwin::InstallMenuWindows(*window);
        masters::InstallMenuWindows(*window);
        settings::InstallMenuWindows(*window);
        sendreceive::InstallMenuWindows(*window);
        lots::InstallMenuWindows(*window);
        trace::InstallMenuWindows(*window);  // the justification window
        mainwin::InstallWindowSwitches();
        reports::InstallReportParameterWindows(window.get());
    }
    if (const auto ended = mainwin::RunStartUp(commandLine))
        return *ended;
    if (!window)
        return 0;
    window->setWindowTitle(mainwin::WinMainCaption);
    window->ShowMaximised();
    return app->exec();
}
