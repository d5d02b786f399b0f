#include "mainwin/JobSignals.h"

#include "common/LockFile.h"
#include "platform/files/NativePath.h"
#include "platform/files/ProgramFolder.h"
#include "platform/process/ProcessGroup.h"
#include "rooms/ExitCodes.h"
#include "state/RunningPrograms.h"
#include "state/Setup.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace talvero::mainwin {

namespace {
// Made before the handler is installed: inside it only async-signal-safe calls run.
struct SignalPaths {
    std::string lock, busy, ok, err, message;
};
SignalPaths paths;

std::string native(const QString& path) { return QFile::encodeName(files::NativePath(path)).toStdString(); }

pid_t runningGroup(int place) { return static_cast<pid_t>(transfer::RunningPrograms[place]); }

bool allGone()
{
    for (int place = 0; place < transfer::kRunningProgramPlaces; ++place) {
        // The leader is this process's child: collected here, so that it no longer counts.
        if (runningGroup(place) > 0)
            ::waitpid(runningGroup(place), nullptr, WNOHANG);
        if (!process::GroupGone(runningGroup(place)))
            return false;
    }
    return true;
}

void signalAll(int signal)
{
    for (int place = 0; place < transfer::kRunningProgramPlaces; ++place)
        process::SignalGroup(runningGroup(place), signal);
}

// The transfer programs the job started, with what they started in their groups, end first
// (TERM, then KILL after the grace): none writes to the scales once the lock is given back.
void endRunningPrograms()
{
    signalAll(SIGTERM);
    for (int waited = 0; waited < process::kGroupGraceMs && !allGone(); waited += 50)
        process::SleepMs(50);
    signalAll(SIGKILL);
    for (int place = 0; place < transfer::kRunningProgramPlaces; ++place)
        if (runningGroup(place) > 0)
            while (::waitpid(runningGroup(place), nullptr, 0) == -1 && errno == EINTR) {
            }
}

void onSignal(int)
{
    endRunningPrograms();
    if (common::LockHandle != -1 && !paths.lock.empty())
        ::unlink(paths.lock.c_str());
    ::unlink(paths.busy.c_str());
    ::unlink(paths.ok.c_str());
    const int fd = ::open(paths.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd >= 0)
        ::close(fd);
    if (::write(STDERR_FILENO, paths.message.data(), paths.message.size()) < 0) {
        // nobody left to tell
    }
    ::_exit(rooms::kExitFailed);
}
}  // namespace

void InstallJobSignals()
{
    const QString lock = settings::setup().LockFile;
    paths.lock = lock.trimmed().isEmpty() ? std::string() : native(lock.left(255));
    paths.busy = native(files::ProgramFile(QStringLiteral("$$EXEC")));
    paths.ok = native(files::ProgramFile(QStringLiteral("SCALES.OK")));
    paths.err = native(files::ProgramFile(QStringLiteral("SCALES.ERR")));
    paths.message = "Lavoro interrotto da un segnale: esito ERRORE (SCALES.ERR)\n";
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT})
        ::sigaction(signal, &action, nullptr);
}

}  // namespace talvero::mainwin
