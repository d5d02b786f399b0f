#include "common/LockFile.h"
#include "support/ProgramFolder.h"

#include "support/QtPrint.h"

#include "support/SimulatedNetwork.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace talvero;
using namespace talvero::common;

namespace {

class LockFileTest : public ::testing::Test {
protected:
    // Runs AcquireLockFile in a separate process; true when that process got the lock. The
    // process ends without releasing, as one that died holding the lock would.
    // With `hold` the process says it has tried (a byte on hold.tried) and stays alive until
    // hold.release is closed, so that a lock it won is not a dead holder's.
    struct Hold {
        int tried[2] = {-1, -1};
        int release[2] = {-1, -1};
    };
    static pid_t startContender(const QString& path, int barrierFd, const Hold* hold = nullptr)
    {
        const pid_t pid = ::fork();
        if (pid == 0) {
            char go;
            if (barrierFd >= 0 && ::read(barrierFd, &go, 1) != 1)
                ::_exit(2);
            LockHandle = -1;  // a new process starts without the lock
            const bool won = AcquireLockFile(path) != -1;
            if (hold) {
                ::close(hold->release[1]);
                if (::write(hold->tried[1], &go, 1) != 1 || ::read(hold->release[0], &go, 1) != 0)
                    ::_exit(2);
            }
            ::_exit(won ? 0 : 1);
        }
        return pid;
    }
    static bool contenderWon(pid_t pid)
    {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    test::ProgramFolder folder;
    QString lock = folder.file(QStringLiteral("TALVERO.LCK"));
};

TEST_F(LockFileTest, BlankPathSwitchesLockingOff)
{
    EXPECT_EQ(AcquireLockFile(QStringLiteral("   ")), 0);
    EXPECT_EQ(LockHandle, -1);
    EXPECT_EQ(ReleaseLockFile(QStringLiteral("   ")), 0);
}

TEST_F(LockFileTest, NestedAcquireCreatesOnceAndOneReleaseDeletes)
{
    const int32_t first = AcquireLockFile(lock);
    ASSERT_NE(first, -1);
    ASSERT_TRUE(QFile::exists(lock));
    EXPECT_EQ(ReadLockOwner(lock).processId, ::getpid());
    EXPECT_EQ(ReadLockOwner(lock).computer, QSysInfo::machineHostName());
    QFile::remove(lock);  // a held lock is not looked at again
    EXPECT_EQ(AcquireLockFile(lock), first);
    EXPECT_FALSE(QFile::exists(lock));

    ASSERT_EQ(LockHandle, first);
    QFile(lock).open(QIODevice::WriteOnly);
    EXPECT_NE(ReleaseLockFile(lock), 0);
    EXPECT_FALSE(QFile::exists(lock));
    EXPECT_EQ(LockHandle, -1);
    EXPECT_EQ(ReleaseLockFile(lock), 0);  // not held: nothing to delete
}

QString ownerLine(qint64 pid, const QDateTime& since)
{
    return QSysInfo::machineHostName() + QStringLiteral(" %1 ").arg(pid) + since.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A process of this computer that started before its lock, another computer's lock, and an
// empty lock just made (its owner line may be on its way).
TEST_F(LockFileTest, ALockOfALiveProcessOrAnotherComputerIsNeverTaken)
{
    for (const QString& owner : {ownerLine(::getppid(), QDateTime::currentDateTime()),
                                 QStringLiteral("ALTRO-PC 1 2024-01-01 08:00:00"), QString()}) {
        test::WriteTextLines(lock, {owner});
        if (owner.isEmpty()) {
            QFile empty(lock);
            ASSERT_TRUE(empty.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_TRUE(empty.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        }
        EXPECT_EQ(AcquireLockFile(lock), -1) << qPrintable(owner);
        EXPECT_EQ(ReleaseLockFile(lock), 0);
        EXPECT_TRUE(QFile::exists(lock)) << qPrintable(owner);
    }
}

// A process of this computer that runs until the test ends.
struct AliveChild {
    int release[2] = {-1, -1};
    pid_t pid = -1;
    AliveChild()
    {
        if (::pipe(release) != 0)
            return;
        pid = ::fork();
        if (pid == 0) {
            char byte;
            ::close(release[1]);
            ::_exit(::read(release[0], &byte, 1) == 0 ? 0 : 1);
        }
        ::close(release[0]);
    }
    ~AliveChild()
    {
        ::close(release[1]);
        ::waitpid(pid, nullptr, 0);
    }
};

// After a restart low pids come back at once: a lock older than the process that has its pid now,
// or older than the computer's start, is stale; so is an empty lock left by a taker stopped
// before its owner line.
TEST_F(LockFileTest, ALockOlderThanItsPidsProcessOrTheBootOrEmptyIsTakenOver)
{
    const AliveChild alive;
    const QDateTime now = QDateTime::currentDateTime();
    struct Case {
        QString owner;
        const char* logged;
    };
    const Case cases[] = {
        {ownerLine(alive.pid, now.addSecs(-120)), "ripreso il blocco lasciato dal processo"},
        {ownerLine(::getppid(), QDateTime(QDate(2000, 1, 1), QTime(0, 0))), "ripreso il blocco lasciato dal processo"},
        {QString(), "ripreso il blocco vuoto lasciato da un programma interrotto"},
    };
    for (const Case& c : cases) {
        QFile file(lock);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.owner.toUtf8());
        file.close();
        if (c.owner.isEmpty()) {
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(now.addSecs(-60), QFileDevice::FileModificationTime));
            file.close();
        }
        const qsizetype before = test::TransferLogTexts().size();
        EXPECT_NE(AcquireLockFile(lock), -1) << qPrintable(c.owner);
        EXPECT_EQ(ReadLockOwner(lock).processId, ::getpid()) << qPrintable(c.owner);
        const QStringList log = test::TransferLogTexts().mid(before);
        EXPECT_EQ(log.filter(QString::fromUtf8(c.logged)).size(), 1) << qPrintable(c.owner);
        EXPECT_NE(ReleaseLockFile(lock), 0);
    }
}

// The owner line is in the lock from its first moment: no file of its making is left beside it.
TEST_F(LockFileTest, TheLockAppearsWithItsOwnerLineAndNothingBesideIt)
{
    ASSERT_NE(AcquireLockFile(lock), -1);
    EXPECT_EQ(ReadLockOwner(lock).processId, ::getpid());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("TALVERO.LCK")});
    EXPECT_NE(ReleaseLockFile(lock), 0);
}

// A taker killed between writing its own file and removing it leaves "<lock>.new.<computer>.<pid>":
// the next taker removes those of this computer's processes that are gone, and no other.
TEST_F(LockFileTest, TheOwnFileOfATakerThatDiedHereIsRemovedByTheNext)
{
    const AliveChild alive;
    const pid_t dead = ::fork();
    if (dead == 0)
        ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const QString here = QStringLiteral("TALVERO.LCK.new.") + QSysInfo::machineHostName() + QLatin1Char('.');
    const QString left = here + QString::number(dead);
    const QStringList kept{here + QString::number(alive.pid), QStringLiteral("TALVERO.LCK.new.ALTRO-PC.%1").arg(dead)};
    for (const QString& name : kept + QStringList{left})
        test::WriteTextLines(folder.file(name), {ownerLine(dead, QDateTime::currentDateTime())});
    for (bool held : {true, false}) {  // a taker that gets the lock, one that finds it held
        ASSERT_EQ(AcquireLockFile(lock) != -1, held);
        EXPECT_FALSE(QFile::exists(folder.file(left)));
        for (const QString& name : kept)
            EXPECT_TRUE(QFile::exists(folder.file(name))) << qPrintable(name);
        if (held) {
            test::WriteTextLines(folder.file(left), {});
            LockHandle = -1;  // the next taker is another process, which finds the lock held
        }
    }
    QFile::remove(lock);
}

TEST_F(LockFileTest, ALockOfAProcessThatDiedHereIsTakenOver)
{
    ASSERT_TRUE(contenderWon(startContender(lock, -1)));
    ASSERT_TRUE(QFile::exists(lock));
    const LockOwner dead = ReadLockOwner(lock);
    EXPECT_NE(AcquireLockFile(lock), -1);
    EXPECT_EQ(ReadLockOwner(lock).processId, ::getpid());
    EXPECT_THAT(test::TransferLogTexts().join('\n').toStdString(),
                ::testing::HasSubstr(QStringLiteral("ripreso il blocco lasciato dal processo %1 ").arg(dead.processId).toStdString()));
    EXPECT_NE(ReleaseLockFile(lock), 0);
}

TEST_F(LockFileTest, ContenderWaitsWhileWeHoldIt)
{
    ASSERT_NE(AcquireLockFile(lock), -1);
    EXPECT_FALSE(contenderWon(startContender(lock, -1)));
    ASSERT_NE(ReleaseLockFile(lock), 0);
    EXPECT_TRUE(contenderWon(startContender(lock, -1)));
}

TEST_F(LockFileTest, ExactlyOneOfManyRacingProcessesWins)
{
    int barrier[2];
    ASSERT_EQ(::pipe(barrier), 0);
    Hold hold;
    ASSERT_EQ(::pipe(hold.tried), 0);
    ASSERT_EQ(::pipe(hold.release), 0);
    std::vector<pid_t> pids;
    for (int i = 0; i < 8; ++i)
        pids.push_back(startContender(lock, barrier[0], &hold));
    char go[8] = {};
    ASSERT_EQ(::write(barrier[1], go, sizeof go), static_cast<ssize_t>(sizeof go));
    for (int tried = 0; tried < 8;) {
        const ssize_t n = ::read(hold.tried[0], go, sizeof go);
        ASSERT_GT(n, 0);
        tried += static_cast<int>(n);
    }
    ::close(hold.release[1]);
    ::close(hold.release[0]);
    ::close(hold.tried[0]);
    ::close(hold.tried[1]);
    int winners = 0;
    for (pid_t pid : pids)
        winners += contenderWon(pid) ? 1 : 0;
    ::close(barrier[0]);
    ::close(barrier[1]);
    EXPECT_EQ(winners, 1);
}

TEST_F(LockFileTest, PathThatCannotBeCreatedCountsAsBusy)
{
    EXPECT_EQ(AcquireLockFile(folder.file(QStringLiteral("manca/TALVERO.LCK"))), -1);
    EXPECT_EQ(LockHandle, -1);
}

TEST_F(LockFileTest, SettingPathWithDriveAndBackslashesIsMadeNative)
{
    ASSERT_NE(AcquireLockFile(QStringLiteral("C:\\TALVERO.LCK")), -1);
    EXPECT_TRUE(QFile::exists(lock));
    EXPECT_NE(ReleaseLockFile(QStringLiteral("C:\\TALVERO.LCK")), 0);
    EXPECT_FALSE(QFile::exists(lock));
}

}  // namespace
