// Faults played while /SENDVAR runs on a copy of the demo shop: each run that did not bring its
// change to the scales fails with SCALES.ERR and exit 1, keeps the change marked, and a second,
// clean run then brings it to the simulated scales.
#include "db/Connection.h"
#include "mainwin/DemoProgram.h"
#include "support/SimulatedNetwork.h"
#include "ScaleMemory.h"

#include <QFile>
#include <QSysInfo>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QRegularExpression>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include "BuildPaths.h"

namespace talvero::test {
namespace {

using ::testing::HasSubstr;

const QString kChanged = QStringLiteral("PROVA GUASTO");

// A second client of the shop database holding its write lock.
class OtherClient final {
public:
    explicit OtherClient(const QString& database)
    {
        connection_.openFile(database);
        connection_.execute(QStringLiteral("BEGIN IMMEDIATE"));
    }
    ~OtherClient() { connection_.execute(QStringLiteral("ROLLBACK")); }

private:
    db::Connection connection_;
};

void setSimKey(DemoProgram& demo, const QString& network, const QString& key, const QString& value)
{
    const QString config = demo.file(network + QStringLiteral("/scalesim.ini"));
    QStringList lines = ReadTextLines(config);
    const QRegularExpression line(QLatin1Char('^') + key + QStringLiteral("=.*"));
    if (lines.indexOf(line) < 0)
        lines.insert(lines.indexOf(QStringLiteral("[Guasti]")) + 1, key + QLatin1Char('='));
    lines.replaceInStrings(line, key + QLatin1Char('=') + value);
    WriteTextLines(config, lines);
}

bool changeOnScales(const DemoProgram& demo)
{
    scalesim::ScaleMemory memory(demo.file(QStringLiteral("RETE104")));
    for (const auto& record : memory.records(207, QStringLiteral("0001"), QStringLiteral("00")))
        if (record.body.contains(kChanged))
            return true;
    return false;
}

struct FaultRow {
    const char* name;
    std::function<void(DemoProgram&)> play;  // before the job starts
    std::function<void(DemoProgram&, QProcess&, std::optional<OtherClient>&)> during = {};
    std::function<void(DemoProgram&)> mend = {};  // before the clean run
    const char* summary = "esito ERRORE (SCALES.ERR)";
    const char* logged = "";  // a line of LOG.APP, when the row names one
    bool markers = true;  // false: the program folder turned read-only, no marker can be written or removed
};

void PrintTo(const FaultRow& row, std::ostream* os) { *os << row.name; }

class JobFaultsTest : public ::testing::TestWithParam<FaultRow> {};

TEST_P(JobFaultsTest, AFailedRunSaysSoKeepsTheChangeAndTheNextRunSendsIt)
{
    const FaultRow& row = GetParam();
    DemoProgram demo;
    demo.exec(QStringLiteral("UPDATE PLU SET DESPLU = '%1', FLAG = 1 WHERE CODREP = 1 AND CODPLU = 4").arg(kChanged));
    row.play(demo);
    std::optional<OtherClient> other;
    auto job = demo.start({QStringLiteral("/SENDVAR")});
    if (row.during)
        row.during(demo, *job, other);
    ASSERT_TRUE(job->waitForFinished(180000)) << row.name;
    other.reset();
    const QString out = QString::fromLocal8Bit(job->readAllStandardOutput());
    EXPECT_EQ(job->exitCode(), 1) << row.name << qPrintable(out);
    EXPECT_EQ(demo.exists(QStringLiteral("SCALES.ERR")), row.markers) << row.name;
    EXPECT_FALSE(demo.exists(QStringLiteral("SCALES.OK"))) << row.name;
    if (row.markers) {
        EXPECT_FALSE(demo.exists(QStringLiteral("$$EXEC"))) << row.name;
    }
    EXPECT_FALSE(demo.exists(QStringLiteral("TALVERO.LCK"))) << row.name;
    if (*row.summary) {
        EXPECT_THAT(out.toStdString(), HasSubstr(row.summary)) << row.name;
    }
    if (*row.logged) {
        EXPECT_THAT(demo.logTexts().join('\n').toStdString(), HasSubstr(row.logged)) << row.name;
    }
    EXPECT_NE(demo.scalar(QStringLiteral("SELECT FLAG FROM PLU WHERE CODREP = 1 AND CODPLU = 4")).toLong(), 0)
        << row.name;

    if (row.mend)
        row.mend(demo);
    const auto clean = demo.run({QStringLiteral("/SENDVAR")});
    EXPECT_EQ(clean.exitCode, 0) << row.name << qPrintable(clean.out);
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM PLU WHERE FLAG <> 0")).toLong(), 0) << row.name;
    EXPECT_TRUE(changeOnScales(demo)) << row.name;
}

// Holds the shared lock file until the job waits for it, then the database, then frees the lock.
void lockDatabaseBeforeTheBuilders(DemoProgram& demo, QProcess& job, std::optional<OtherClient>& other)
{
    QString err;
    ASSERT_TRUE(WaitUntil([&] {
        err += QString::fromLocal8Bit(job.readAllStandardError());
        return err.contains(QStringLiteral(
            "Rete bilance occupata da altro utente (computer ALTRO-PC, processo 4242, dal 2024-01-01 08:00:00)"));
    }));
    other.emplace(demo.file(QStringLiteral("talvero.db")));
    QFile::remove(demo.file(QStringLiteral("TALVERO.LCK")));
}

// Locks the database while the Ethernet network holds the batch: after the builders, before the
// deferred SQL.
void lockDatabaseWhileTheScalesWork(DemoProgram& demo, QProcess&, std::optional<OtherClient>& other)
{
    ASSERT_TRUE(WaitUntil([&] { return demo.exists(QStringLiteral("RETE104/CMD.TXT")); }));
    other.emplace(demo.file(QStringLiteral("talvero.db")));
}

void useLockFile(DemoProgram& demo)
{
    demo.setIni(QStringLiteral("Setup"), QStringLiteral("LockFile"), demo.file(QStringLiteral("TALVERO.LCK")));
}

void noNetwork(DemoProgram& demo)
{
    demo.setIni(QStringLiteral("Setup"), QStringLiteral("TovaDvo"), QStringLiteral("0"));
    demo.setIni(QStringLiteral("Setup"), QStringLiteral("RX5"), QStringLiteral("0"));
}

void networksBack(DemoProgram& demo)
{
    demo.setIni(QStringLiteral("Setup"), QStringLiteral("TovaDvo"), QStringLiteral("1"));
    demo.setIni(QStringLiteral("Setup"), QStringLiteral("RX5"), QStringLiteral("1"));
    demo.setIni(QStringLiteral("Setup"), QStringLiteral("Norva"), QStringLiteral("0"));
}

// A fault the simulated network plays by one key of its scalesim.ini, put back for the clean run.
FaultRow simFault(const char* name, const char* network, const char* key, const char* faulty, const char* clean,
                  const char* logged)
{
    const auto set = [=](const char* value) {
        return [=](DemoProgram& demo) {
            setSimKey(demo, QString::fromLatin1(network), QString::fromLatin1(key), QString::fromLatin1(value));
        };
    };
    return {.name = name, .play = set(faulty), .mend = set(clean), .logged = logged};
}

const FaultRow kRows[] = {
    {.name = "LockedBuilder",
     .play = [](DemoProgram& demo) {
         useLockFile(demo);
         WriteTextLines(demo.file(QStringLiteral("TALVERO.LCK")), {QStringLiteral("ALTRO-PC 4242 2024-01-01 08:00:00")});
     },
     .during = lockDatabaseBeforeTheBuilders,
     .summary = "a 0 reti, esito ERRORE (SCALES.ERR)",
     .logged = "Archivio in uso da un'altra postazione, riprovare"},  // the builder's box, in every job's words
    {.name = "NoNetwork",
     .play = noNetwork,
     .mend = networksBack,
     .summary = "a 0 reti (nessuna rete bilance abilitata), esito ERRORE (SCALES.ERR)",
     .logged = "nessuna rete bilance abilitata"},
    {.name = "NetworkSwitchedOff",
     .play = [](DemoProgram& demo) {
         // The only network: a converter too old for this program, switched off at the start.
         noNetwork(demo);
         SimulatedNetwork(demo.path(), QStringLiteral("RETE107")).withProgram(QStringLiteral("W6TONORVA.EXE"));
         demo.setIni(QStringLiteral("Setup"), QStringLiteral("Norva"), QStringLiteral("1"));
         demo.setIni(QStringLiteral("Setup"), QStringLiteral("NorvaPercorso"), QStringLiteral("C:\\RETE107\\"));
     },
     .mend = networksBack,
     .summary = "(nessuna rete bilance abilitata), esito ERRORE (SCALES.ERR)",
     .logged = "aggiornare W6ToNorva"},
    {.name = "LostLink",
     .play = [](DemoProgram& demo) {
         setSimKey(demo, QStringLiteral("RETE104"), QStringLiteral("ErroreCollegamento"), QStringLiteral("192.168.0.9"));
     },
     .mend = [](DemoProgram& demo) { setSimKey(demo, QStringLiteral("RETE104"), QStringLiteral("ErroreCollegamento"), {}); },
     .logged = "ERRORE Rete Ethernet (104): una bilancia non ha risposto"},
    {.name = "SilentScale",
     .play = [](DemoProgram& demo) { setSimKey(demo, QStringLiteral("RETE104"), QStringLiteral("Bilance"), QStringLiteral("1,2-")); },
     .mend = [](DemoProgram& demo) { setSimKey(demo, QStringLiteral("RETE104"), QStringLiteral("Bilance"), QStringLiteral("1,2")); },
     .logged = "Bilancia IP 10.0.0.2 Errore di collegamento"},
    simFault("EmptyAnswer", "RETE104", "RispostaTroncata", "0", "", "ERRORE Rete Ethernet (104): risposta incompleta dalle bilance"),
    simFault("CutAnswer", "RETE104", "RispostaTroncata", "1", "", "e 1 con risposta"),
    simFault("CutXmlAnswer", "RETE106", "RispostaTroncata", "6", "", "ERRORE Rete TransRX5 (106): risposta incompleta dalle bilance"),
    simFault("SilentXmlScale", "RETE106", "Bilance", "1,2-", "1", "ERRORE Rete TransRX5 (106): una bilancia non ha risposto"),
    {.name = "LockedDeferredSql",
     .play = [](DemoProgram& demo) { setSimKey(demo, QStringLiteral("RETE104"), QStringLiteral("Ritardo"), QStringLiteral("3000")); },
     .during = lockDatabaseWhileTheScalesWork,
     .mend = [](DemoProgram& demo) { setSimKey(demo, QStringLiteral("RETE104"), QStringLiteral("Ritardo"), QStringLiteral("0")); },
     .logged = "ERRORE: aggiornamento della tabella PLU dopo l'invio non riuscito"},
    // SQLite cannot make its journal once the scales hold the batch; the job runs without the
    // capabilities that let root write past folder permissions.
    {.name = "ReadOnlyProgramFolder",
     .play = [](DemoProgram& demo) {
         demo.bindByPermissions();
         setSimKey(demo, QStringLiteral("RETE104"), QStringLiteral("Ritardo"), QStringLiteral("3000"));
     },
     .during = [](DemoProgram& demo, QProcess&, std::optional<OtherClient>&) {
         ASSERT_TRUE(WaitUntil([&] { return demo.exists(QStringLiteral("RETE104/CMD.TXT")); }));
         ::chmod(QFile::encodeName(demo.path()).constData(), 0555);
     },
     .mend = [](DemoProgram& demo) {
         ::chmod(QFile::encodeName(demo.path()).constData(), 0755);
         setSimKey(demo, QStringLiteral("RETE104"), QStringLiteral("Ritardo"), QStringLiteral("0"));
     },
     // The summary names no marker it could not write.
     .summary = "esito ERRORE. Registro:",
     .logged = "ERRORE: aggiornamento della tabella PLU dopo l'invio non riuscito",
     .markers = false},
    {.name = "StoppedBySigterm",
     .play = [](DemoProgram& demo) {
         useLockFile(demo);
         setSimKey(demo, QStringLiteral("RETE104"), QStringLiteral("Ritardo"), QStringLiteral("3000"));
     },
     .during = [](DemoProgram& demo, QProcess& job, std::optional<OtherClient>&) {
         ASSERT_TRUE(WaitUntil([&] { return demo.exists(QStringLiteral("RETE104/CMD.TXT")); }));
         job.terminate();
     },
     .mend = [](DemoProgram& demo) { setSimKey(demo, QStringLiteral("RETE104"), QStringLiteral("Ritardo"), QStringLiteral("0")); },
     .summary = ""},
    {.name = "TransferProgramThatNeverEnds",
     .play = [](DemoProgram& demo) {
         // TRANSRX5.EXE sleeps for ten minutes; the job lets it run two seconds.
         setSimKey(demo, QStringLiteral("RETE106"), QStringLiteral("Ritardo"), QStringLiteral("600000"));
         demo.setIni(QStringLiteral("Setup"), QStringLiteral("AttesaMassimaDriver"), QStringLiteral("2"));
     },
     .mend = [](DemoProgram& demo) { setSimKey(demo, QStringLiteral("RETE106"), QStringLiteral("Ritardo"), QStringLiteral("0")); },
     .logged = "ERRORE Rete TransRX5 (106): il programma TRANSRX5.EXE non è terminato entro 2 secondi ed è stato chiuso"},
};

INSTANTIATE_TEST_SUITE_P(Faults, JobFaultsTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A lock file left by a process of this computer that has ended is taken over: the job runs,
// says whose lock it took, and gives the lock back.
TEST(StaleLockTest, ALockOfAProcessThatEndedIsTakenOverWithOneLine)
{
    DemoProgram demo;
    useLockFile(demo);
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ASSERT_GT(ended, 0);
    ::waitpid(ended, nullptr, 0);
    WriteTextLines(demo.file(QStringLiteral("TALVERO.LCK")),
                   {QSysInfo::machineHostName() + QStringLiteral(" %1 2024-01-01 08:00:00").arg(ended)});
    const auto result = demo.run({QStringLiteral("/SENDVAR")});
    EXPECT_EQ(result.exitCode, 0) << qPrintable(result.err);
    EXPECT_TRUE(demo.exists(QStringLiteral("SCALES.OK")));
    EXPECT_FALSE(demo.exists(QStringLiteral("TALVERO.LCK")));
    EXPECT_EQ(demo.logTexts(QStringLiteral("LOG.APP")).filter(QStringLiteral("ripreso il blocco lasciato dal processo %1 ").arg(ended)).size(), 1);
}

// Whether a process runs (a zombie has ended: only its exit status is left to read).
bool running(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const qsizetype end = text.lastIndexOf(')');
    return end >= 0 && text.mid(end + 2, 1) != "Z";
}

// TRANSRX5.EXE as a wrapper that starts a child of its own and waits for it; both write their
// process numbers to running.pid.
void transferProgramWithAChild(DemoProgram& demo)
{
    const QString program = demo.file(QStringLiteral("RETE106/TRANSRX5.EXE"));
    QFile::remove(program);
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nsleep 600 &\necho $$ $! > \"$(dirname \"$0\")/running.pid\"\nwait\n");
    script.close();
    ASSERT_EQ(::chmod(QFile::encodeName(program).constData(), 0755), 0);
}

QStringList transferPids(const DemoProgram& demo)
{
    return ReadTextLines(demo.file(QStringLiteral("RETE106/running.pid"))).value(0).split(QLatin1Char(' '));
}

// Every process of the list has ended (the ones left are killed, so the next test starts clean).
void expectEnded(const QStringList& pids)
{
    for (const QString& pid : pids) {
        const bool ended = WaitUntil([&] { return !running(static_cast<pid_t>(pid.toLongLong())); });
        if (!ended)
            ::kill(static_cast<pid_t>(pid.toLongLong()), SIGKILL);
        EXPECT_TRUE(ended) << "process " << pid.toStdString() << " still runs";
    }
}

// A job stopped by a signal (a hang-up and a quit as a termination) while a network's transfer
// program runs ends that program, and what the program started in turn, before it gives the
// lock back.
TEST(SignalledJobTest, TheTransferProgramItStartedEndsWithIt)
{
    for (const int signal : {SIGTERM, SIGHUP, SIGQUIT}) {
        DemoProgram demo;
        useLockFile(demo);
        ASSERT_NO_FATAL_FAILURE(transferProgramWithAChild(demo));
        const auto job = demo.start({QStringLiteral("/SENDVAR")});
        QStringList pids;
        ASSERT_TRUE(WaitUntil([&] { return (pids = transferPids(demo)).size() == 2; }));
        ::kill(static_cast<pid_t>(job->processId()), signal);
        ASSERT_TRUE(job->waitForFinished(-1));
        EXPECT_EQ(job->exitStatus(), QProcess::NormalExit) << signal;
        EXPECT_EQ(job->exitCode(), 1) << signal;
        EXPECT_TRUE(demo.exists(QStringLiteral("SCALES.ERR"))) << signal;
        EXPECT_FALSE(demo.exists(QStringLiteral("TALVERO.LCK"))) << signal;
        EXPECT_FALSE(demo.exists(QStringLiteral("$$EXEC"))) << signal;
        expectEnded(pids);
    }
}

// A transfer program that hangs past AttesaMassimaDriver is ended with its group: nothing it
// started runs on, and a caller reading the job's output through a pipe reads to its end.
TEST(BoundedDriverWaitTest, TheTransferProgramAndItsChildEndWithTheJob)
{
    DemoProgram demo;
    ASSERT_NO_FATAL_FAILURE(transferProgramWithAChild(demo));
    demo.setIni(QStringLiteral("Setup"), QStringLiteral("AttesaMassimaDriver"), QStringLiteral("2"));
    QProcess reader;
    reader.setProcessEnvironment(demo.environment());
    reader.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("\"$0\" /SENDVAR | cat"),
                                             QStringLiteral(TALVERO_CLIENT)});
    ASSERT_TRUE(reader.waitForStarted());
    QStringList pids;
    ASSERT_TRUE(WaitUntil([&] { return (pids = transferPids(demo)).size() == 2; }));
    const bool eof = reader.waitForFinished(60000);
    if (!eof)
        reader.kill();
    EXPECT_TRUE(eof) << "the output pipe stayed open";
    EXPECT_THAT(QString::fromLocal8Bit(reader.readAllStandardOutput()).toStdString(), HasSubstr("esito ERRORE"));
    EXPECT_TRUE(demo.exists(QStringLiteral("SCALES.ERR")));
    expectEnded(pids);
}

// Another computer's lock that stays past AttesaBloccoMinuti fails the job: one line names the
// holder and since when, the lock stays the holder's and the change stays marked.
TEST(StaleLockTest, ALockOfAnotherComputerHeldPastTheLongestWaitFailsTheJob)
{
    DemoProgram demo;
    useLockFile(demo);
    demo.setIni(QStringLiteral("Setup"), QStringLiteral("AttesaBloccoMinuti"), QStringLiteral("0"));
    demo.exec(QStringLiteral("UPDATE PLU SET FLAG = 1 WHERE CODREP = 1 AND CODPLU = 4"));
    WriteTextLines(demo.file(QStringLiteral("TALVERO.LCK")), {QStringLiteral("ALTRO-PC 4242 2026-12-27 22:00:00")});
    const auto result = demo.run({QStringLiteral("/SENDVAR")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(demo.exists(QStringLiteral("SCALES.ERR")));
    EXPECT_FALSE(demo.exists(QStringLiteral("SCALES.OK")));
    EXPECT_TRUE(demo.exists(QStringLiteral("TALVERO.LCK")));
    EXPECT_FALSE(demo.exists(QStringLiteral("$$EXEC")));
    EXPECT_THAT(result.err.toStdString(),
                HasSubstr("ERRORE Rete bilance occupata da altro utente (computer ALTRO-PC, processo 4242, dal "
                          "2026-12-27 22:00:00) da più di 0 minuti"));
    // The job's line on standard output says it too.
    EXPECT_THAT(result.out.toStdString(),
                HasSubstr("SENDVAR: lavoro non eseguito, rete bilance occupata da altro utente (computer ALTRO-PC, "
                          "processo 4242, dal 2026-12-27 22:00:00) da più di 0 minuti, esito ERRORE (SCALES.ERR)"));
    EXPECT_NE(demo.scalar(QStringLiteral("SELECT FLAG FROM PLU WHERE CODREP = 1 AND CODPLU = 4")).toLong(), 0);
}

}  // namespace
}  // namespace talvero::test
