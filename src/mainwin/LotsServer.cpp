/*
 * Runs the lots server: a loop that works under the shared lock, waits and starts again.
 * ServerLotti opens the log, adds the tray icon, installs the signal handlers and stays in
 * serverLoop until ServerExitCode reaches 1000. A signal only leaves a reason in pendingClose; the
 * next letEventsRun passes it to ServerQueryUnload, which cleans up at once when idle or, while
 * ServerWorking is set, records the exit code and lets the cycle finish with its lock and
 * connection. Closes and errors alike end in ServerLotti, which releases the lock, closes the
 * connection and removes the icon.
 */
#include "mainwin/LotsServer.h"

#include "commands/LotCommands.h"
#include "common/LockFile.h"
#include "common/TransferLogs.h"
#include "db/Database.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/StepRunner.h"
#include "platform/clock/Clock.h"
#include "platform/files/FileChecks.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TextFile.h"
#include "platform/ui/Ui.h"
#include "rooms/JobLog.h"
#include "state/LotState.h"
#include "state/RunMode.h"
#include "state/ServerState.h"
#include "state/Setup.h"
#include "state/WinMainCaption.h"
#include "transfer/TransferBatch.h"

#include "Version.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <atomic>
#include <csignal>
#include <exception>

namespace talvero::mainwin {

namespace {

// -1 stands for no request, since 0 is itself a close reason. The type is one that a signal
// handler may write, so the handler just sets flags and the event loop does the work.
volatile std::sig_atomic_t pendingClose = -1;
volatile std::sig_atomic_t stoppedBySignal = 0;
bool trayShown = false;

void onSignal(int signal)
{
    stoppedBySignal = 1;
    RequestServerClose(signal == SIGTERM ? 2 : 0);
}

// The server's one line on the console as it ends, as every job has; it names its log only
// when the run wrote one (server_log).
void printServerLine(const QString& how)
{
    QString line = QStringLiteral("UPDATELOTTI: server lotti %1, %2 cicl%3")
                       .arg(how)
                       .arg(ServerCycles)
                       .arg(ServerCycles == 1 ? "o" : "i");
    if (settings::setup().server_log >= 2)
        line += QStringLiteral(". Registro: ") + files::ProgramFile(QStringLiteral("UPDATELOTTI.LOG"));
    rooms::PrintJobSummary(line);
}

QString versionText()
{
    return QStringLiteral("%1.%2.%3")
        .arg(TALVERO_VERSION_MAJOR)
        .arg(TALVERO_VERSION_MINOR)
        .arg(TALVERO_VERSION_REVISION);
}

void yieldProcessor() { QThread::yieldCurrentThread(); }

// One run of the event loop, then a close request that came from outside it.
void letEventsRun()
{
    ui::DoEvents();
    const int reason = pendingClose;
    if (reason >= 0) {
        pendingClose = -1;
        ServerQueryUnload(0, static_cast<int16_t>(reason));
        ServerUnload();
    }
}

// A close stores 1000 plus its reason, so even reason 0 gives 1000 and counts as a request.
bool exitRequested() { return ServerExitCode >= 1000; }

void closeConnection()
{
    // Does nothing when the connection is already closed, so the close request, the unload and the
    // server's end can each call it.
    basic::StepRunner().run([] {
        if (db::DbConnection().isOpen())
            db::DbConnection().close();
    });
}

void removeTray()
{
    // trayShown makes a second call do nothing: a close during a cycle may have removed the icon
    // before ServerLotti asks again at its end.
    if (trayShown && serverTray().remove)
        serverTray().remove();
    trayShown = false;
}

void addTray()
{
    if (!serverTray().add)
        return;
    // The tip field holds 63 characters and its terminating zero.
    serverTray().add((WinMainCaption + QStringLiteral(" - ") + versionText()).left(63));
    trayShown = true;
}

// One cycle's work with the lock held: the lot upkeep, its log line, the lot send. At level 0 the
// upkeep queues nothing: the batch is dropped unrun, as a run would have cleared JobRunning, and
// no command file of an earlier batch goes out again.
void lotCycle()
{
    transfer::TransferBatch batch;
    const bool queued = commands::UpdateLotti(0, batch);
    WriteUpdateLottiLog(QStringLiteral("SequenzaInvioRTRC: checked=%1, updated=%2")
                            .arg(lots::LottiVerificati)
                            .arg(lots::LottiAggiornati));
    if (queued)
        batch.run(270);
}

// Waits `seconds` in slices of 200 ms; false as soon as a close was requested.
bool waitSeconds(int seconds, int& waited)
{
    // Five slices make one second, so a close is looked for about every 200 ms. `waited` grows
    // only by whole seconds slept and carries on across cycles.
    for (int second = 0; second < seconds; ++second) {
        for (int slice = 0; slice < 5; ++slice) {
            QThread::msleep(200);
            if (exitRequested())
                return false;
            for (int run = 0; run < 4; ++run)
                letEventsRun();
            if (exitRequested())
                return false;
        }
        ++waited;
    }
    return true;
}

void serverLoop()
{
    auto& s = settings::setup();
    int waited = 0;
    int wait = 0;
    while (!exitRequested()) {
        // Set for the whole cycle, lock attempt included: a close arriving meanwhile must not shut
        // the connection under running work.
        ServerWorking = true;
        if (!exitRequested()) {
            ++ServerCycles;
            Unattended = JobRunning = SemaphoreHeld = true;
            if (common::AcquireLockFile(s.LockFile) == -1) {
                // The wait is at least 1 second, since a wait of 0 would end the loop below: with
                // a setting of 0 the retry comes after 1 second.
                wait = std::max<int>(1, s.talvero_time_server_sem);
                WriteUpdateLottiLog(QStringLiteral("SequenzaInvioRTRC: locked %1 retry in %2s")
                                        .arg(s.LockFile)
                                        .arg(s.talvero_time_server_sem));
            } else {
                lotCycle();
                while (JobRunning) {
                    for (int run = 0; run < 5; ++run)
                        letEventsRun();
                    yieldProcessor();
                }
                // The lock goes back only after JobRunning has cleared, so that no other station
                // starts while the batch is still at work.
                common::ReleaseLockFile(s.LockFile);
                wait = s.talvero_time_server;
            }
            yieldProcessor();
            letEventsRun();
            // Time spent working isn't counted. With a wait of 60 seconds, 60 waits give 3600,
            // which isn't above the limit; the 61st gives 3660, and the next cycle runs the
            // rotation check.
            if (!exitRequested() && waited > 3600) {
                waited = 0;
                WriteUpdateLottiLog(QStringLiteral("INIT_FILE"));
            }
        }
        // From here a close takes the idle path of ServerQueryUnload, which closes the connection
        // at once.
        ServerWorking = false;
        yieldProcessor();
        letEventsRun();
        // A wait of 0 or less also ends the loop, after the cycle just done.
        if (wait <= 0 || !waitSeconds(wait, waited))
            break;
    }
}

}  // namespace

void WriteUpdateLottiLog(const QString& text)
{
    QString line = text;
    common::WriteUpdateLottiLog(line);
}

void LogChiusuraHalvo(int16_t NumLog, int16_t numfunz)
{
    if (numfunz == 1)
        WriteUpdateLottiLog(QStringLiteral("Server Lotti stop working "));
    switch (NumLog) {
    case 2: WriteUpdateLottiLog(QStringLiteral("Close Windows: Server Lotti done ")); break;
    case 3: WriteUpdateLottiLog(QStringLiteral("Close TaskManager: Server Lotti done ")); break;
    case 5: WriteUpdateLottiLog(QStringLiteral("Close Owner: Server Lotti done ")); break;
    default: WriteUpdateLottiLog(QStringLiteral("Close with code=%1: Server Lotti done ").arg(NumLog));
    }
}

void ServerQueryUnload(int16_t cancel, int16_t reason)
{
    WriteUpdateLottiLog(QStringLiteral("SERVERLOTTI: QueryUnload(%1,%2)").arg(cancel).arg(reason));
    if (!ServerWorking) {
        LogChiusuraHalvo(reason, 0);
        ServerExitCode = static_cast<int16_t>(1000 + reason);
        ui::DoEvents();
        yieldProcessor();
        common::ReleaseLockFile(settings::setup().LockFile);
        removeTray();
        closeConnection();
        return;
    }
    if (reason == 2) {
        WriteUpdateLottiLog(QStringLiteral("ServerLotti: working "));
        // Shutdown during a cycle: the code alone ends the loop once the cycle is over, and the
        // icon is left for ServerLotti to remove.
        ServerExitCode = 1002;
        for (int run = 0; run < 5; ++run)
            ui::DoEvents();
        yieldProcessor();
        return;
    }
    for (int run = 0; run < 5; ++run)
        ui::DoEvents();
    yieldProcessor();
    WriteUpdateLottiLog(QStringLiteral("ServerLotti: working.. "));
    removeTray();
    ServerExitCode = static_cast<int16_t>(1000 + reason);
}

void ServerUnload()
{
    if (!ServerWorking)
        closeConnection();
}

void RequestServerClose(int reason) { pendingClose = reason; }

void InstallServerSignalHandlers()
{
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
}

ServerTray& serverTray()
{
    static ServerTray tray;
    return tray;
}

int ServerLotti()
{
    auto& s = settings::setup();
    // Level 1 is raised to 2, the lowest at which lines are written.
    if (s.server_log == 1)
        s.server_log = 2;
    WriteUpdateLottiLog(QStringLiteral("INIT_FILE"));
    WriteUpdateLottiLog(QStringLiteral("ServerLotti v%1 start ---------- check every %2s")
                            .arg(versionText())
                            .arg(s.talvero_time_server));
    SemaphoreHeld = false;
    addTray();
    InstallServerSignalHandlers();
    // Whatever breaks a cycle off ends the server the same way. The lock of that cycle would block
    // every station: it goes back too.
    const auto failed = [&s](long number, const QString& description) {
        WriteUpdateLottiLog(QStringLiteral("ServerLotti Error %1: %2").arg(number).arg(description));
        common::ReleaseLockFile(s.LockFile);
        closeConnection();
        removeTray();
        printServerLine(QStringLiteral("fermato da un errore (%1 %2)").arg(number).arg(description));
        return 1;
    };
    try {
        serverLoop();
    } catch (const basic::BasicError& e) {
        return failed(e.number(), e.description());
    } catch (const std::exception& e) {
        return failed(basic::err::ApplicationDefined, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return failed(basic::err::ApplicationDefined, basic::errorDescription(basic::err::ApplicationDefined));
    }
    common::ReleaseLockFile(s.LockFile);
    closeConnection();
    WriteUpdateLottiLog(QStringLiteral("ServerLotti Exit"));
    // Takes the close reason back out of the exit code: 1002 gives 2, logged as Close Windows. A
    // close taken while idle has already logged its reason once in ServerQueryUnload.
    LogChiusuraHalvo(static_cast<int16_t>(ServerExitCode - 1000), 1);
    removeTray();
    ExitNoConfirm = true;
    printServerLine(stoppedBySignal ? QStringLiteral("fermato da un segnale") : QStringLiteral("terminato"));
    return 0;
}

}  // namespace talvero::mainwin
