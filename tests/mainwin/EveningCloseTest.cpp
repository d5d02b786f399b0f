// The menu close against a simulated Ethernet network: the day's reads, the record in CLSSERALE,
// the memory clear, and what a failed read or a declined question leaves.
#include "mainwin/EveningClose.h"

#include "answers/AnswerFixture.h"
#include "answers/InterpretRCmd.h"
#include "commands/Commands.h"
#include "common/LockFile.h"
#include "platform/clock/FixedClock.h"
#include "reports/SalesRetention.h"
#include "state/EveningClose.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "support/SimulatedNetwork.h"
#include "transfer/AnswerInterpreter.h"

#include <QDir>

namespace talvero::mainwin {
namespace {

using ui::mb::Cancel;
using ui::mb::OK;

// Each test writes the scale configuration, queues the answers to the message boxes, runs the menu
// command and then compares the boxes shown, the database and the global state. The answers are
// used in the order of the boxes, so a new question in the close shifts those after it.
class EveningCloseTest : public answers::test::AnswerTest {
protected:
    EveningCloseTest()
    {
        settings::setup().CartellaLavoro = work.path();
        settings::setup().TovaDvo = 1;
        settings::setup().TovaDvoPercorso = ethernet.path();
        settings::setup().Online = QStringLiteral("0");
        ethernet.withLibrary(QStringLiteral("Pelnix"));
        answers::InstallAnswerInterpreter();
        // A receipt dated on the day of the fixed clock, so it belongs to the day being closed.
        // The tests look for it afterwards to see whether the close removed or changed it.
        exec(QStringLiteral("INSERT INTO SCONTRINO (SCONTRINO, DATA, REPARTO, BILANCIA, PLU, TOTALEPESO) "
                            "VALUES (7, '2026-12-26 00:00:00', 1, 1, 10, 500)"));
    }
    ~EveningCloseTest() override
    {
        // The interpreter, the run mode and the settings are global to the process and would
        // otherwise reach the next test.
        transfer::SetAnswerInterpreter({});
        ResetRunMode();
        settings::setup() = settings::Setup();
        // Leaves the current folder before the members and the base fixture are destroyed.
        QDir::setCurrent(QDir::tempPath());
    }
    // One scale in one department. The extra lines go last, so they can open a section of their
    // own, as [Guasti] does for the failed read.
    void scales(const QStringList& extra = {})
    {
        ethernet.withConfig(QStringList{QStringLiteral("[Rete]"), QStringLiteral("Bilance=1"),
                                        QStringLiteral("Reparti=1")}
                            + extra);
    }
    long closedDays() { return shop.scalar(QStringLiteral("SELECT COUNT(*) FROM CLSSERALE")).toLong(); }
    // Looks for exactly one row with the seeded weight: a lost, doubled or altered receipt gives
    // false.
    bool oldReceiptKept()
    {
        return shop.scalar(QStringLiteral("SELECT COUNT(*) FROM SCONTRINO WHERE SCONTRINO = 7 AND PLU = 10 "
                                          "AND TOTALEPESO = 500"))
                   .toLong()
            == 1;
    }
    // The texts of the boxes since the test began, in order; a second close in the same test adds
    // to the first one's.
    QStringList titles()
    {
        QStringList out;
        for (const auto& box : ui->boxes())
            out << box.text;
        return out;
    }
    // What has to hold after a close however it ended: good, failed or declined. A handle of -1
    // means that the lock is not held.
    void expectLeftClean()
    {
        EXPECT_FALSE(Unattended);
        EXPECT_EQ(InChiusuraSerale, 0);
        EXPECT_EQ(common::LockHandle, -1);
    }

    // The clock stands still, so two closes in one test fall on the same day.
    clock::FixedClock now{QDateTime(QDate(2026, 12, 26), QTime(20, 0))};
    test::SimulatedNetwork work{shop.path(), QStringLiteral("LAVORO")};
    test::SimulatedNetwork ethernet{shop.path(), QStringLiteral("ETH")};
};

TEST_F(EveningCloseTest, AGoodCloseRecordsTheDayAndClearsTheMemory)
{
    scales();
    // One OK for each box: start the close, clear the memory, and the closing message.
    ui->answer(OK).answer(OK).answer(OK);
    mnuRapBilCls_Click();
    EXPECT_EQ(closedDays(), 1);
    EXPECT_TRUE(oldReceiptKept()) << "the scale gave nothing of the day: the day's rows stay";
    EXPECT_EQ(titles(), (QStringList{"Si vuole procedere con la chiusura del negozio?",
                                     "Si vuole azzerare la memoria delle bilance?",
                                     "Chiusura serale terminata con successo."}));
    EXPECT_TRUE(log().join('\n').contains(QStringLiteral("PULIZIA TURNO LAVORO"))) << qPrintable(log().join('\n'));
    expectLeftClean();

    // A second close of the day warns first and keeps one row; keeping the memory is asked twice.
    ui->answer(OK).answer(OK).answer(Cancel).answer(Cancel).answer(Cancel).answer(OK).answer(OK);
    // The seven answers in turn: continue in spite of the earlier close, start, do not clear, not
    // sure of that, so the question returns, do not clear, sure, and the closing message.
    mnuRapBilCls_Click();
    EXPECT_EQ(closedDays(), 1);
    // The first three boxes are those of the first close.
    EXPECT_EQ(titles().mid(3), (QStringList{"La chiusura serale risulta essere già stata effettuata. Continuare?",
                                            "Si vuole procedere con la chiusura del negozio?",
                                            "Si vuole azzerare la memoria delle bilance?",
                                            "Sicuri di non voler azzerare la memoria delle bilance",
                                            "Si vuole azzerare la memoria delle bilance?",
                                            "Sicuri di non voler azzerare la memoria delle bilance",
                                            "Chiusura serale terminata con successo."}));
    expectLeftClean();
}

// The close works without the retention of old sales data, but its last box says that the
// retention failed and why.
TEST_F(EveningCloseTest, AFailedRetentionIsToldWithTheGoodClose)
{
    scales();
    // The close reaches the retention through this hook, so the real function is put in for this
    // test.
    commands::SetApplRetention(reports::ApplRetention);
    settings::setup().Retention = 90;
    // Makes the retention fail. The table's name is then looked for in the last box, which proves
    // that the cause reaches the user and not just the fact of the failure.
    exec(QStringLiteral("DROP TABLE TRCREAD"));
    ui->answer(OK).answer(OK).answer(OK).answer(OK);
    mnuRapBilCls_Click();
    // Taken out before the checks, because a failed ASSERT below would leave the test at once and
    // the hook would stay for the next one.
    commands::SetApplRetention({});
    EXPECT_EQ(closedDays(), 1);
    ASSERT_FALSE(titles().isEmpty());
    EXPECT_TRUE(titles().last().startsWith(QStringLiteral("Chiusura serale terminata con successo.\rConservazione dei "
                                                          "dati di vendita non riuscita: ")))
        << qPrintable(titles().join('|'));
    EXPECT_TRUE(titles().last().contains(QStringLiteral("TRCREAD"))) << qPrintable(titles().last());
    EXPECT_TRUE(log().join('\n').contains(QStringLiteral("conservazione dei dati di vendita non riuscita: ")))
        << qPrintable(log().join('\n'));
    expectLeftClean();
}

TEST_F(EveningCloseTest, AFailedReadKeepsTodaysReceiptsAndRecordsNothing)
{
    // The fault code makes the simulated scale's read fail.
    scales({QStringLiteral("[Guasti]"), QStringLiteral("Codice=5")});
    ui->answer(OK).answer(OK);
    mnuRapBilCls_Click();
    // The day must not count as closed, since the message asks the user to repeat the operation.
    EXPECT_EQ(closedDays(), 0);
    EXPECT_TRUE(oldReceiptKept());
    EXPECT_EQ(titles().last(), QStringLiteral("La chiusura serale non è terminata con successo.\rRipetere l'operazione."));
    expectLeftClean();
}

TEST_F(EveningCloseTest, DecliningTheCloseTouchesNothingAndGivesTheLockBack)
{
    scales();
    // Cancel answers the opening question, so the close ends before it has recorded anything.
    ui->answer(Cancel);
    mnuRapBilCls_Click();
    EXPECT_EQ(closedDays(), 0);
    EXPECT_TRUE(oldReceiptKept());
    expectLeftClean();
}

TEST_F(EveningCloseTest, NoClearSettingEndsAfterTheRecord)
{
    scales();
    // With this setting the question about the memory is left out, so two answers are enough: the
    // start and the closing message. The day is recorded all the same.
    settings::setup().NoCancellaBilance = 1;
    ui->answer(OK).answer(OK);
    mnuRapBilCls_Click();
    EXPECT_EQ(closedDays(), 1);
    EXPECT_EQ(titles().last(), QStringLiteral("Chiusura serale terminata con successo."));
    expectLeftClean();
}

}  // namespace
}  // namespace talvero::mainwin
