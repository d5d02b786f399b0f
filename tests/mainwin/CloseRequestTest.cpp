// The lots server in this process: the lines of each close reason, what a close during a cycle
// leaves for the cycle's end, and the one end of a cycle that breaks off.
#include "db/Database.h"
#include "mainwin/LotsServer.h"
#include "mainwin/ProgramEnd.h"
#include "platform/basic/BasicError.h"
#include "platform/clock/Clock.h"
#include "state/RunMode.h"
#include "state/ServerState.h"
#include "state/Setup.h"
#include "support/CaseName.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"
#include "support/SimulatedNetwork.h"

#include <QFile>
#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

namespace talvero::mainwin {
namespace {

// The close functions act on globals: the batch job's name, the working flag, the exit code and
// the settings. The constructor makes the process look like the lots server, and the destructor
// resets all of them, so no test inherits another's state.
class CloseRequestTest : public test::ShopDatabaseTest {
protected:
    test::ScriptedUiScope ui;
    CloseRequestTest()
    {
        settings::setup().server_log = 2;
        BatchJob = QStringLiteral("UPDATELOTTI");
    }
    ~CloseRequestTest() override
    {
        ResetRunMode();
        ResetServerState();
        settings::setup() = settings::Setup();
    }
    // Each line's first 20 characters are cut off, as they change from run to run; what is left
    // can be compared exactly, trailing blanks included.
    QStringList log() const
    {
        QStringList texts;
        for (const QString& line : test::ReadTextLines(shop.file(QStringLiteral("UPDATELOTTI.LOG"))))
            texts << line.mid(20);
        return texts;
    }
};

TEST_F(CloseRequestTest, EachReasonHasItsLine)
{
    // Only reason 3 gets a second argument of 1. The six calls leave seven lines, so one reason
    // writes two; 0, 1 and 4 have no wording of their own and show their number.
    for (int16_t reason : {0, 1, 2, 3, 4, 5})
        LogChiusuraHalvo(reason, reason == 3 ? 1 : 0);
    EXPECT_EQ(
        log(),
        (QStringList{QStringLiteral("Close with code=0: Server Lotti done "),
                     QStringLiteral("Close with code=1: Server Lotti done "),
                     QStringLiteral("Close Windows: Server Lotti done "), QStringLiteral("Server Lotti stop working "),
                     QStringLiteral("Close TaskManager: Server Lotti done "),
                     QStringLiteral("Close with code=4: Server Lotti done "),
                     QStringLiteral("Close Owner: Server Lotti done ")}));
}

TEST_F(CloseRequestTest, AShutdownDuringACycleLeavesTheConnectionToTheCycle)
{
    ServerWorking = true;
    int16_t cancel = 0;
    Form_QueryUnload(cancel, 2);
    Form_Unload(cancel);
    // The exit code is 1000 plus the reason of the close: 2 gives 1002 here, and the tests below
    // get 1003 and 1005 in the same way.
    EXPECT_EQ(ServerExitCode, 1002);
    EXPECT_EQ(cancel, 0);
    EXPECT_TRUE(db::DbConnection().isOpen());  // the cycle's deferred SQL still runs
    EXPECT_EQ(log(),
              (QStringList{QStringLiteral("SERVERLOTTI: QueryUnload(0,2)"), QStringLiteral("ServerLotti: working ")}));
}

TEST_F(CloseRequestTest, AnotherCloseDuringACycleIsMarkedAfterTheEvents)
{
    // As with the shutdown, the working flag is on and no "done" line may appear yet; the two
    // cases differ in the text of their "working" line.
    ServerWorking = true;
    int16_t cancel = 0;
    Form_QueryUnload(cancel, 3);
    EXPECT_EQ(ServerExitCode, 1003);
    EXPECT_EQ(
        log(),
        (QStringList{QStringLiteral("SERVERLOTTI: QueryUnload(0,3)"), QStringLiteral("ServerLotti: working.. ")}));
}

TEST_F(CloseRequestTest, ACloseWhileWaitingEndsAtOnce)
{
    // ServerWorking is left off here, so there is no cycle to finish the job: the unload itself
    // writes the closing line and closes the connection.
    int16_t cancel = 0;
    Form_QueryUnload(cancel, 5);
    Form_Unload(cancel);
    EXPECT_EQ(ServerExitCode, 1005);
    EXPECT_FALSE(db::DbConnection().isOpen());
    EXPECT_EQ(log(),
              (QStringList{QStringLiteral("SERVERLOTTI: QueryUnload(0,5)"),
                           QStringLiteral("Close Owner: Server Lotti done ")}));
}

TEST_F(CloseRequestTest, OutsideTheServerAShutdownSkipsTheQuestionAndTheUserIsAsked)
{
    // An empty job name makes this the ordinary program, where the close can be put to the user.
    BatchJob.clear();
    int16_t cancel = 0;
    // Only one answer is given. The shutdown with reason 2 must not ask, and the box count staying
    // at 1 after it proves that.
    ui->answer(ui::mb::Cancel);
    Form_QueryUnload(cancel, 0);
    Form_Unload(cancel);
    EXPECT_EQ(cancel, 1);  // Cancel keeps the program running
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(ui->boxes()[0].text, QStringLiteral("Siete sicuri di voler uscire da Talvero"));
    // The refused close left 1 in cancel, so it is cleared before the second attempt, as a new
    // close request would start with 0.
    cancel = 0;
    Form_QueryUnload(cancel, 2);
    Form_Unload(cancel);
    EXPECT_EQ(cancel, 0);
    EXPECT_EQ(ui->boxes().size(), 1u);
}

// What breaks a cycle off: the error the cycle throws, the log line it ends with.
struct CycleFault {
    const char* name;
    std::function<void()> raise;
    const char* line;
};

// Takes the fixture's server state and log reader and adds the fault as parameter, so each kind of
// thrown thing runs through the same checks.
class LotsServerFault : public CloseRequestTest, public ::testing::WithParamInterface<CycleFault> {};

TEST_P(LotsServerFault, AnyErrorOfACycleEndsTheServerWithItsLineTheLockBackAndTheConnectionClosed)
{
    const QString lock = shop.file(QStringLiteral("TALVERO.LCK"));
    settings::setup().LockFile = lock;
    settings::setup().LivelloTracciabilita = 1;
    bool lockHeld = false;
    // The cycle's first reading of the clock with the lock held (the lot upkeep's day) breaks it off.
    bool raised = false;
    // The source throws once only, and only when the lock file exists. Readings after that, such
    // as those for the closing log lines, must get the real time, or the server's own ending would
    // be broken off too.
    const clock::Source systemClock = clock::setSource([&] {
        if (!raised && QFile::exists(lock)) {
            lockHeld = raised = true;
            GetParam().raise();
        }
        return QDateTime::currentDateTime();
    });
    const int code = ServerLotti();
    // The source captures locals of this test by reference, so the former one is put back before
    // they go out of scope.
    clock::setSource(systemClock);
    EXPECT_EQ(code, 1);
    // Without this check the test could pass for a cycle that failed before it took the lock, and
    // the missing file below would prove nothing.
    EXPECT_TRUE(lockHeld);
    EXPECT_EQ(log().last(), QString::fromLatin1(GetParam().line));
    EXPECT_FALSE(QFile::exists(lock));
    EXPECT_FALSE(db::DbConnection().isOpen());
}

// A BasicError keeps its own number, 13. Anything else is reported as 95, with the exception's
// text if it has one; the thrown 7 has none and gets "Errore 95".
INSTANTIATE_TEST_SUITE_P(
    , LotsServerFault,
    ::testing::Values(
        CycleFault{"ProgramError", [] { throw basic::BasicError(13, QStringLiteral("Tipo non corrispondente")); },
                   "ServerLotti Error 13: Tipo non corrispondente"},
        CycleFault{"StandardException", [] { throw std::runtime_error("memoria esaurita"); },
                   "ServerLotti Error 95: memoria esaurita"},
        CycleFault{"AnythingThrown", [] { throw 7; }, "ServerLotti Error 95: Errore 95"}),
    test::CaseName{});

}  // namespace
}  // namespace talvero::mainwin
