/*
 * Writes job messages to the log file and the console, each function choosing its own targets.
 * Messages go to standard error and the log, start lines to the log alone, and summaries to
 * standard output alone.
 */
#include "rooms/JobLog.h"

#include "platform/basic/StepRunner.h"
#include "platform/clock/Clock.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TextFile.h"
#include "state/CurrentUser.h"

#include <cstdio>

namespace talvero::rooms {

namespace {
void appendJobLog(const QString& text)
{
    // The step runner passes over a failed write, so a locked or read-only log does not stop the
    // job.
    basic::StepRunner().run([&] {
        files::AppendLine(files::ProgramFile(QStringLiteral("JOBS.LOG")),
                          clock::Now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss ")) + text);
    });
}
}  // namespace

void WriteJobLog(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    appendJobLog(text);
}

void PrintJobSummary(const QString& line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
    // Flushing hands the line over at once even when standard output is a pipe or a file.
    std::fflush(stdout);
}

void LogJobStart(const QString& job, const QString& commandLine)
{
    QString systemUser = qEnvironmentVariable("USER");
    if (systemUser.isEmpty())
        systemUser = qEnvironmentVariable("USERNAME");
    // An empty department list means no restriction and is logged as "tutti".
    const QString departments =
        settings::userDepartments().isEmpty() ? QStringLiteral("tutti") : settings::userDepartments().texts().join(QLatin1Char(','));
    // One arg call with all texts fills the places in a single pass, so a "%1" inside the command
    // line stays as typed.
    appendJobLog(QStringLiteral("Lavoro %1, riga di comando \"%2\", utente di sistema %3, utente Talvero %4, reparti %5")
                    .arg(job, commandLine.trimmed(), systemUser.isEmpty() ? QStringLiteral("-") : systemUser,
                         settings::UtenteCorrente.isEmpty() ? QStringLiteral("-") : settings::UtenteCorrente,
                         departments));
}

QString ReportFailedOutcome(const QString& outcome, const QString& why)
{
    return outcome + QStringLiteral(" (") + why + QStringLiteral("), esito ERRORE");
}

}  // namespace talvero::rooms
