#include "common/LockFile.h"
#include "support/ProgramFolder.h"

#include "support/QtPrint.h"

#include <QFile>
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
    static pid_t startContender(const QString& path, int barrierFd)
    {
        const pid_t pid = ::fork();
        if (pid == 0) {
            char go;
            if (barrierFd >= 0 && ::read(barrierFd, &go, 1) != 1)
                ::_exit(2);
            LockHandle = -1;  // a new process starts without the lock
            ::_exit(AcquireLockFile(path) == -1 ? 1 : 0);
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
    EXPECT_EQ(QFile(lock).size(), 0);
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

TEST_F(LockFileTest, AnotherProcessHoldsTheLock)
{
    ASSERT_TRUE(contenderWon(startContender(lock, -1)));
    ASSERT_TRUE(QFile::exists(lock));
    EXPECT_EQ(AcquireLockFile(lock), -1);
    EXPECT_EQ(ReleaseLockFile(lock), 0);
    EXPECT_TRUE(QFile::exists(lock));  // another holder's lock is never removed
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
    std::vector<pid_t> pids;
    for (int i = 0; i < 8; ++i)
        pids.push_back(startContender(lock, barrier[0]));
    const char go[8] = {};
    ASSERT_EQ(::write(barrier[1], go, sizeof go), static_cast<ssize_t>(sizeof go));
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
