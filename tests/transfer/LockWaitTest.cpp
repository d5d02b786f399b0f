// The unattended wait for a lock another computer holds: logged once, bounded by
// AttesaBloccoMinuti on the program clock, then the job fails with one line naming the holder.
#include "common/ProgramAbort.h"
#include "platform/clock/FixedClock.h"
#include "platform/files/TextFile.h"
#include "state/Setup.h"
#include "transfer/BatchWindows.h"

#include "support/ProgramFolder.h"
#include "support/SimulatedNetwork.h"

#include <QFile>
#include <gtest/gtest.h>

namespace talvero::transfer {
namespace {

// Thrown in place of ending the program, so that control leaves WaitForLockQuietly and the test
// can catch it.
struct JobFailed {};

class LockWait : public ::testing::Test {
protected:
    LockWait()
    {
        settings::setup().LockFile = folder.file(QStringLiteral("TALVERO.LCK"));
        // Computer, process number and time of the holder; the error line checked below repeats
        // all three.
        test::WriteTextLines(settings::setup().LockFile, {QStringLiteral("ALTRO-PC 4242 2026-12-27 22:00:00")});
        common::SetProgramEnd([] { throw JobFailed{}; });
    }
    ~LockWait() override
    {
        // Without this a later test that ends the program would throw JobFailed.
        common::SetProgramEnd({});
        settings::ResetSetup();
    }
    QStringList log() const { return files::ReadLines(folder.file(QStringLiteral("LOG.APP"))); }

    test::ProgramFolder folder;
    // The clock moves only when a test's sleep function advances it, so no real time passes.
    clock::FixedClock clock{QDateTime(QDate(2026, 12, 28), QTime(2, 0))};
};

TEST_F(LockWait, ALockFreedWithinTheWaitIsTaken)
{
    settings::setup().AttesaBloccoMinuti = 2;
    int tries = 0;
    // Three failed tries with a sleep after each make 90 seconds, inside the 120 allowed; the
    // fourth try gets the lock. The log still holds a single line.
    WaitForLockQuietly([&] { return ++tries == 4; }, [&] { clock.advanceSeconds(30); });
    EXPECT_EQ(tries, 4);
    ASSERT_EQ(log().size(), 1);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("SCALES.ERR"))));
}

TEST_F(LockWait, PastTheLongestWaitTheJobFailsWithOneLineNamingTheHolder)
{
    for (const int minutes : {2, 0}) {
        settings::setup().AttesaBloccoMinuti = minutes;
        // The log is removed so that the two lines counted below belong to this round alone.
        QFile::remove(folder.file(QStringLiteral("LOG.APP")));
        int sleeps = 0;
        EXPECT_THROW(WaitForLockQuietly([] { return false; },
                                        [&] {
                                            ++sleeps;
                                            clock.advanceSeconds(30);
                                        }),
                     JobFailed);
        // Two minutes are 120 seconds, thus four sleeps of 30. With 0 minutes the job fails
        // without sleeping at all.
        EXPECT_EQ(sleeps, minutes * 2);
        EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("SCALES.ERR"))));
        const QStringList lines = log();
        // The first line is the notice that the wait began, the second the failure.
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines[1].endsWith(
            QStringLiteral("ERRORE Rete bilance occupata da altro utente (computer ALTRO-PC, processo 4242, dal "
                           "2026-12-27 22:00:00) da più di %1 minuti: lavoro interrotto, esito ERRORE (SCALES.ERR)")
                .arg(minutes)))
            << lines[1].toStdString();
    }
}

}  // namespace
}  // namespace talvero::transfer
