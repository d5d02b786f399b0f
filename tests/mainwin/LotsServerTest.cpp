// The lots server as a service manager runs it: started, one round against the simulated
// networks, stopped with SIGTERM.
#include "mainwin/DemoProgram.h"

#include <QFile>
#include <csignal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

namespace talvero::test {
namespace {

class LotsServerRun : public ::testing::Test {
protected:
    DemoProgram demo;
    QString lock = demo.file(QStringLiteral("TALVERO.LCK"));

    LotsServerRun()
    {
        demo.setIni(QStringLiteral("SERVER"), QStringLiteral("server_log"), QStringLiteral("1"));
        demo.setIni(QStringLiteral("Setup"), QStringLiteral("LivelloTracciabilita"), QStringLiteral("1"));
        demo.setIni(QStringLiteral("Setup"), QStringLiteral("LockFile"), lock);
        demo.setIni(QStringLiteral("Setup"), QStringLiteral("LogComandi"), QStringLiteral("1"));
    }
    QStringList log() const { return demo.logTexts(QStringLiteral("UPDATELOTTI.LOG")); }
    bool logHas(const QString& text) const { return log().contains(text); }

    // Whether the server's main thread sleeps: after its round it does so only in the wait for
    // the next one (200 ms slices).
    static bool sleepsInItsWait(qint64 pid)
    {
        QFile wchan(QStringLiteral("/proc/%1/wchan").arg(pid));
        return wchan.open(QIODevice::ReadOnly) && wchan.readAll().contains("nanosleep");
    }
    // Stops the server with `signal` once its first round is done and it waits for the next: its
    // lot batch has run to the end (the command log's last line of a run), the round has given
    // the lock back, and the server sleeps. Its exit code.
    int stopAfterFirstRound(int signal)
    {
        auto server = demo.start({QStringLiteral("/UPDATELOTTI")});
        EXPECT_TRUE(WaitUntil([&] {
            return demo.logTexts(QStringLiteral("CMLOG.TXT"), 19).contains(QStringLiteral(" Fine esecuzione Comando 270"))
                   && !QFile::exists(lock) && sleepsInItsWait(server->processId());
        }));
        ::kill(static_cast<pid_t>(server->processId()), signal);
        EXPECT_TRUE(server->waitForFinished(60000));
        return server->exitStatus() == QProcess::NormalExit ? server->exitCode() : -1;
    }
};

TEST_F(LotsServerRun, StartsRunsARoundAndStopsCleanlyOnSigterm)
{
    EXPECT_EQ(stopAfterFirstRound(SIGTERM), 0);
    const QStringList lines = log();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("ServerLotti v4.2.4 start ---------- check every 300s"));
    EXPECT_EQ(lines.mid(lines.size() - 5),
              (QStringList{QStringLiteral("SERVERLOTTI: QueryUnload(0,2)"),
                           QStringLiteral("Close Windows: Server Lotti done "), QStringLiteral("ServerLotti Exit"),
                           QStringLiteral("Server Lotti stop working "),
                           QStringLiteral("Close Windows: Server Lotti done ")}));
    EXPECT_FALSE(QFile::exists(lock));
}

TEST_F(LotsServerRun, CtrlCIsACloseWithReasonZero)
{
    EXPECT_EQ(stopAfterFirstRound(SIGINT), 0);
    EXPECT_TRUE(logHas(QStringLiteral("SERVERLOTTI: QueryUnload(0,0)")));
    EXPECT_EQ(log().last(), QStringLiteral("Close with code=0: Server Lotti done "));
    EXPECT_FALSE(QFile::exists(lock));
}

TEST_F(LotsServerRun, ALockHeldElsewhereIsRetriedAndLeftAlone)
{
    // A retry time below 1 is taken as 1 second.
    demo.setIni(QStringLiteral("SERVER"), QStringLiteral("talvero_time_server_sem"), QStringLiteral("0"));
    QFile held(lock);
    ASSERT_TRUE(held.open(QIODevice::WriteOnly));
    held.close();
    auto server = demo.start({QStringLiteral("/UPDATELOTTI")});
    const QString busy = QStringLiteral("SequenzaInvioRTRC: locked %1 retry in 1s").arg(lock);
    ASSERT_TRUE(WaitUntil([&] { return log().count(busy) >= 2; }));
    ::kill(static_cast<pid_t>(server->processId()), SIGTERM);
    ASSERT_TRUE(server->waitForFinished(60000));
    EXPECT_EQ(server->exitCode(), 0);
    EXPECT_TRUE(QFile::exists(lock));  // not ours: it stays
}

TEST_F(LotsServerRun, AWaitOfZeroEndsAfterTheFirstRound)
{
    demo.setIni(QStringLiteral("SERVER"), QStringLiteral("talvero_time_server"), QStringLiteral("0"));
    const auto result = demo.run({QStringLiteral("/UPDATELOTTI")});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(log().last(), QStringLiteral("Close with code=-1000: Server Lotti done "));
    EXPECT_FALSE(QFile::exists(lock));
}

}  // namespace
}  // namespace talvero::test
