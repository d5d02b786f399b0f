#include "answers/InterpretRCmd.h"
#include "app/InteractiveWiring.h"
#include "commands/Commands.h"
#include "common/forms/EventGuard.h"
#include "db/Connection.h"
#include "mainwin/CommandLine.h"
#include "mainwin/EuroPhase.h"
#include "mainwin/Exports.h"
#include "mainwin/ReportSwitches.h"
#include "mainwin/StartUp.h"
#include "mainwin/forms/WINMAIN.h"
#include "platform/ui/Ui.h"
#include "platform/ui/forms/Application.h"
#include "reports/SalesRetention.h"
#include "state/RunMode.h"
#include "state/WinMainCaption.h"
#include "transfer/forms/FMSerial.h"

#include <QStringList>
#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace talvero;
    db::ConfigureSqlite();
    const QString commandLine = ui::CommandLineText(argc, argv);
    // A job needs no display: it runs on the offscreen platform with the batch ui (no box); so
    // does a report switch where no display exists, and its report prints.
    const bool interactive = mainwin::IsInteractiveStart(commandLine);
    if (!ui::PreparePlatform(interactive,
                             "Nessun display: avviare un lavoro senza finestre, per esempio TalveroClient /SENDVAR",
                             interactive && mainwin::IsReportStart()))
        return 2;
    const auto app = ui::CreateApplication(argc, argv, interactive, QStringLiteral("Talvero"));
    mainwin::OpenDatabaseAhead();
    common::InstallEventGuard();
    mainwin::NoScreen = interactive && ui::ScreenlessPlatform();
    // A report switch with no screen runs unattended from its first step: a box of the start (a
    // database held past the wait, settings that cannot be read) goes to the log, not to a window
    // nobody can answer.
    if (mainwin::NoScreen)
        ui::setUi(nullptr);
    answers::InstallAnswerInterpreter();
    commands::SetApplRetention(reports::ApplRetention);
    transfer::InstallSerialLink();
    mainwin::InstallReportSwitches();
    mainwin::InstallEuroPhaseSwitches();
    mainwin::InstallExportSwitches();
    std::unique_ptr<mainwin::WINMAIN> window;
    if (interactive)
        window = app::InstallInteractiveWiring();
    if (const auto ended = mainwin::RunStartUp(commandLine))
        return *ended;
    if (!window)
        return 0;
    window->setWindowTitle(mainwin::WinMainCaption);
    window->ShowMaximised();
    return app->exec();
}
