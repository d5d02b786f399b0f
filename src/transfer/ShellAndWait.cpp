#include "transfer/ShellAndWait.h"

#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/clock/Clock.h"
#include "platform/files/NativePath.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TextFile.h"
#include "platform/process/ProcessGroup.h"
#include "platform/ui/Ui.h"
#include "state/RunMode.h"
#include "state/RunningPrograms.h"
#include "state/Setup.h"
#include "platform/files/FileChecks.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>

#include <csignal>
#include <optional>
#include <pthread.h>
#include <unistd.h>

namespace talvero::transfer {

using files::FileExists;

namespace {
// A running program's place in RunningPrograms while it runs.
class RunningProgram final {
public:
    explicit RunningProgram(qint64 group)
    {
        for (place_ = 0; place_ < kRunningProgramPlaces; ++place_)
            if (RunningPrograms[place_] == 0) {
                RunningPrograms[place_] = static_cast<std::sig_atomic_t>(group);
                return;
            }
    }
    ~RunningProgram()
    {
        if (place_ < kRunningProgramPlaces)
            RunningPrograms[place_] = 0;
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

private:
    int place_ = 0;
};

ProgramEnd startAndWait(const QString& path, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(files::NativePath(path));
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    // A stop signal of the job waits until the program has its place in RunningPrograms: one
    // that came between the start and then would leave the program running. The program starts
    // with the signals as they were.
    sigset_t stops, before;
    sigemptyset(&stops);
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT})
        sigaddset(&stops, signal);
    ::pthread_sigmask(SIG_BLOCK, &stops, &before);
    // Its own process group, so that what it starts in turn ends with it.
    process.setChildProcessModifier([before] {
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
        ::setpgid(0, 0);
    });
    process.start();
    const bool started = process.waitForStarted(-1);
    std::optional<RunningProgram> running;
    if (started)
        running.emplace(process.processId());
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (!started)
        return ProgramEnd::NotStarted;
    return WaitProcess(process);
}

// Ends the program and whatever it started in its group: TERM, then KILL for what is left after
// the grace, so that nothing writes to the scales once the lock is given back.
void endGroup(QProcess& process)
{
    const auto group = static_cast<pid_t>(process.processId());
    process::SignalGroup(group, SIGTERM);
    const QDeadlineTimer grace(process::kGroupGraceMs);
    while (!grace.hasExpired()) {
        if (process.state() != QProcess::NotRunning)
            process.waitForFinished(50);
        else if (process::GroupGone(group))
            break;
        else
            process::SleepMs(50);
    }
    process::SignalGroup(group, SIGKILL);
    process.waitForFinished(-1);
}

QString yesNo(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

void writeDebugLines(int lastWait)
{
    const QString stamp = clock::Now().toString(QStringLiteral("dd-MM-yyyy HH:mm:ss"));
    const QString folder = files::NativePath(settings::setup().RX5Percorso);
    const auto present = [&](const char* name) {
        return yesNo(FileExists(QDir(folder).filePath(QString::fromLatin1(name))));
    };
    try {
        files::AppendLines(
            files::ProgramFile(QStringLiteral("DebugRX5.txt")),
            {stamp + QStringLiteral(" WaitForSingleObject Uscita:") + QString::number(lastWait),
             stamp + QStringLiteral(" Xmlcmd_rd.xml presente ") + present("xmlcmd_rd.xml"),
             stamp + QStringLiteral(" Xmlcmd_rd_status.xml presente ") + present("xmlcmd_rd_status.xml")});
    } catch (const basic::BasicError&) {}
}
}  // namespace

ProgramEnd ShellAndWait(const QString& path)
{
    ui::HourglassScope hourglass;
    return startAndWait(path, {});
}

ProgramEnd ShellArgsAndWait(const QString& path, const QString& arguments)
{
    return startAndWait(path, QProcess::splitCommand(arguments));
}

ProgramEnd WaitProcess(QProcess& process)
{
    // Nobody can end a program that hangs in an unattended run: it gets its longest wait.
    const qint64 limit = qMax<qint64>(0, settings::setup().AttesaMassimaDriver) * 1000;
    const QDeadlineTimer deadline = mainwin::Unattended ? QDeadlineTimer(limit) : QDeadlineTimer::Forever;
    ProgramEnd end = ProgramEnd::Ended;
    // waitForFinished is false for a program that has already ended, so ask the state too.
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(100)) {
        if (deadline.hasExpired()) {
            endGroup(process);
            end = ProgramEnd::Stopped;
            break;
        }
        ui::DoEvents();
    }
    if (basic::Val(settings::setup().Debug_RX5) > 0)
        writeDebugLines(0);
    return end;
}

}  // namespace talvero::transfer
