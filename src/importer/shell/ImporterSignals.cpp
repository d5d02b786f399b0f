/*
 * The signal handler stores just the signal's number, since file and log work isn't safe inside a
 * handler; the job's end reads it and turns the exit code into a failure.
 */
#include "importer/shell/ImporterSignals.h"

#include "importer/shell/ImporterFiles.h"
#include "state/ImportStop.h"

#include <QFile>
#include <csignal>

namespace talvero::importer {

namespace {
constexpr int kExitStopped = 1;

void onSignal(int signal) { ImportStopSignal = signal; }
}  // namespace

void InstallImporterSignals()
{
    struct sigaction action {};
    // No flags are set, SA_RESTART included, so a signal can end a blocking system call early with
    // EINTR.
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT})
        ::sigaction(signal, &action, nullptr);
}

int EndOfStoppedJob(int exitCode)
{
    if (!ImportStopped())
        return exitCode;
    QFile::remove(ImporterFile(QStringLiteral("$$EXEC")));
    WriteLOG(QStringLiteral("Importazione interrotta da un segnale (%1): esito ERRORE").arg(int(ImportStopSignal)));
    return kExitStopped;
}

}  // namespace talvero::importer
