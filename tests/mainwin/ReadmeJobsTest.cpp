// The README's job table is the list of the command-line jobs: every switch of it runs once on a
// copy of the demo shop as a night scheduler starts it (no display, no Qt platform named) and
// says in one line, beginning with its name, what it did; its exit code agrees with that line.
#include "mainwin/CommandLine.h"
#include "mainwin/DemoProgram.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <signal.h>
#include <string>
#include <vector>
#include "SourceDir.h"

namespace talvero::test {
namespace {

struct JobRow {
    QString name;  // the word the job's line begins with
    QString kind;  // job, report or server
    QStringList commandLines;  // the switches as the table writes them to run
    QList<int> exitCodes;  // the special codes of the row
    QString switchCell;
};

void PrintTo(const JobRow& row, std::ostream* os) { *os << row.switchCell.toStdString(); }

QStringList cellsOf(const QString& line)
{
    QStringList cells = line.split(QLatin1Char('|'));
    cells = cells.mid(1, cells.size() - 2);
    for (QString& cell : cells)
        cell = cell.trimmed();
    return cells;
}

QStringList codeSpans(const QString& cell)
{
    static const QRegularExpression span(QStringLiteral("`([^`]*)`"));
    QStringList spans;
    for (const auto& match : span.globalMatch(cell))
        spans << match.captured(1);
    return spans;
}

// The table under the header "| Switch | Kind | ...", a row a job.
std::vector<JobRow> readmeJobs()
{
    QFile readme(QStringLiteral(TALVERO_SOURCE_DIR "/README.md"));
    if (!readme.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(readme.readAll()).split(QLatin1Char('\n'));
    qsizetype at = 0;
    while (at < lines.size() && !lines[at].startsWith(QLatin1String("| Switch | Kind |")))
        ++at;
    if (at == lines.size())
        return {};
    const QStringList header = cellsOf(lines[at]);
    const qsizetype exitColumn = header.indexOf(QStringLiteral("Exit codes"));
    std::vector<JobRow> rows;
    static const QRegularExpression code(QStringLiteral("(?:^|;\\s*)([0-3])\\b"));
    static const QRegularExpression name(QStringLiteral("^/([A-Z]+)"));
    for (at += 2; at < lines.size() && lines[at].startsWith(QLatin1Char('|')); ++at) {
        const QStringList cells = cellsOf(lines[at]);
        JobRow row;
        row.switchCell = cells.value(0);
        row.kind = cells.value(1);
        const QStringList spans = codeSpans(row.switchCell);
        row.name = name.match(spans.value(0)).captured(1);
        for (const QString& span : spans)
            if (!span.contains(QLatin1Char('<')))
                row.commandLines << span;
        for (const auto& match : code.globalMatch(cells.value(exitColumn)))
            row.exitCodes << match.captured(1).toInt();
        rows.push_back(row);
    }
    return rows;
}

// The line and the exit code agree: 0 with "esito OK"; otherwise "esito ERRORE" and 1 or a code
// the row names. A log the line names exists.
void expectOneTrueLine(const JobRow& row, const QString& commandLine, int exitCode, const QString& out)
{
    const QString line = out.trimmed();
    EXPECT_EQ(line.count(QLatin1Char('\n')), 0) << commandLine.toStdString() << ": " << out.toStdString();
    EXPECT_TRUE(line.startsWith(row.name + QStringLiteral(": "))) << commandLine.toStdString() << ": " << line.toStdString();
    if (row.kind != QLatin1String("server")) {
        if (exitCode == 0) {
            EXPECT_TRUE(line.contains(QStringLiteral(", esito OK"))) << line.toStdString();
        } else {
            EXPECT_TRUE(line.contains(QStringLiteral(", esito ERRORE"))) << line.toStdString();
            EXPECT_TRUE(exitCode == 1 || row.exitCodes.contains(exitCode))
                << commandLine.toStdString() << " ended with " << exitCode << ": " << line.toStdString();
        }
    }
    static const QRegularExpression log(QStringLiteral("Registro: (\\S+)$"));
    if (const auto named = log.match(line); named.hasMatch()) {
        EXPECT_TRUE(QFileInfo::exists(named.captured(1))) << line.toStdString();
    }
}

class ReadmeJobsTest : public ::testing::TestWithParam<JobRow> {};

TEST_P(ReadmeJobsTest, RunsOnTheDemoAndSaysWhatItDid)
{
    const JobRow& row = GetParam();
    ASSERT_FALSE(row.name.isEmpty()) << row.switchCell.toStdString();
    ASSERT_FALSE(row.commandLines.isEmpty()) << row.switchCell.toStdString();
    for (const QString& commandLine : row.commandLines) {
        DemoProgram demo;
        if (row.kind == QLatin1String("server")) {
            // It runs until stopped: once its first cycle has told its result, a service manager's stop.
            const auto server = demo.start({commandLine}, demo.nightEnvironment());
            ASSERT_TRUE(WaitUntil([&] {
                return demo.exists(QStringLiteral("SCALES.OK")) || demo.exists(QStringLiteral("SCALES.ERR"));
            }));
            ::kill(static_cast<pid_t>(server->processId()), SIGTERM);
            ASSERT_TRUE(server->waitForFinished(60000));
            EXPECT_EQ(server->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(server->exitCode(), 0);
            expectOneTrueLine(row, commandLine, server->exitCode(),
                              QString::fromLocal8Bit(server->readAllStandardOutput()));
        } else {
            const auto result = demo.run({commandLine}, demo.nightEnvironment());
            expectOneTrueLine(row, commandLine, result.exitCode, result.out);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Readme, ReadmeJobsTest, ::testing::ValuesIn(readmeJobs()), [](const auto& info) {
    return info.param.name.toStdString() + "_" + std::to_string(info.index);
});

// Every job, report and server switch of the program's switch chain has its row; no window.
TEST(ReadmeJobTable, NamesEveryJobOfTheProgram)
{
    const std::vector<JobRow> rows = readmeJobs();
    ASSERT_FALSE(rows.empty());
    QStringList written;
    for (const JobRow& row : rows)
        for (const QString& span : codeSpans(row.switchCell))
            written << span.section(QLatin1Char('<'), 0, 0);
    for (const mainwin::SwitchTest& test : mainwin::SwitchChain()) {
        const bool job = test.kind == mainwin::SwitchKind::Job || test.kind == mainwin::SwitchKind::Report
                         || test.kind == mainwin::SwitchKind::Server;
        if (test.kind != mainwin::SwitchKind::Modifier) {
            EXPECT_EQ(written.contains(test.text), job) << test.text.toStdString();
        }
    }
}

}  // namespace
}  // namespace talvero::test
