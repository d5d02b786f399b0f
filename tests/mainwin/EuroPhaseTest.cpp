// Command 274 as the three entry points write it: the batch's CMD.TXT as the network finds it.
#include "mainwin/EuroPhase.h"
#include "rooms/SwitchBodies.h"
#include "state/RunMode.h"
#include "state/ProgramState.h"
#include "state/TransferState.h"
#include "transfer/TransferFixture.h"

#include "support/QtPrint.h"

#include <QFile>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using namespace talvero::mainwin;

// Positions 1 to 16 of the record, the command number included; the 15 option positions and the
// end mark bring it to 32.
const QString kHeader = QStringLiteral("0002740000000000");

class EuroPhaseTest : public TransferTest {
protected:
    EuroPhaseTest() { network.install(*this); }
    // The record as queued: CMD.TXT holds it without its end mark "|".
    QString sent() const { return QString::fromLatin1(network.commandFile).trimmed() + QLatin1Char('|'); }
    FakeNetwork network;
};

// The options p1, p2 and p3 are receipt, label and euro symbol, in that order.
struct PhaseCase {
    const char* name;
    int16_t phase, p1, p2, p3;
    // The four digits of the option word stand here in reverse at the end. Phase 2 with the three
    // options on gives the word 0126, so the tail closes with 6210.
    const char* tail;  // positions 17 to 31 of ChangePhase's record
    // Where a change is expected the mode starts from the other value, so a call that left it
    // alone would fail.
    int16_t modoLireBefore, modoLireAfter;
};

class ChangePhaseTable : public EuroPhaseTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(ChangePhaseTable, RecordAndLireMode)
{
    const PhaseCase& c = GetParam();
    ModoLire = c.modoLireBefore;
    ChangePhase(c.phase, c.p1, c.p2, c.p3);
    EXPECT_EQ(sent(), kHeader + QLatin1String(c.tail) + QLatin1Char('|'));
    EXPECT_EQ(sent().size(), 32);
    EXPECT_EQ(ModoLire, c.modoLireAfter);
}

// Phase 7 traced: the options alone are hex 0124, two places down make 0049, and reversed this
// closes the tail as 9400.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangePhaseTable,
    ::testing::Values(PhaseCase{"Phase2AllOn", 2, 1, 1, 1, "000000000006210", 1, 0},
                      PhaseCase{"Phase0AllOff", 0, 0, 0, 0, "000000000000000", 0, 1},
                      PhaseCase{"Phase1ReceiptOnly", 1, 1, 0, 0, "000000000005000", 0, 1},
                      PhaseCase{"Phase3SymbolOnly", 3, 0, 0, 1, "000000000003010", 1, 0},
                      // An option is on only when its argument is exactly 1.
                      PhaseCase{"OptionTwoIsOff", 3, 2, 2, 2, "000000000003000", 1, 0},
                      // No phase digits: the option bits move two places down; lire mode stays.
                      PhaseCase{"Phase7NoDigits", 7, 1, 1, 1, "000000000009400", 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhaseOptionWord, BitsAndDigits)
{
    // Read as hex, the word is 0126: symbol 0100, label 0020, receipt 0004, and the phase in the
    // two lowest bits.
    EXPECT_EQ(PhaseOptionWord(2, true, true, true), QStringLiteral("0000000100100110"));
    const auto x = PhaseWordDigits(PhaseOptionWord(2, true, true, true));
    EXPECT_EQ((QStringList{x[0], x[1], x[2], x[3]}), (QStringList{"0", "1", "2", "6"}));
}

// Here the word's digits stand unreversed, 0126 at positions 25 to 28, where ChangePhase writes
// 6210 at the end. The fourth option has a place of its own, position 31, as the second record
// shows with everything else zero.
TEST_F(EuroPhaseTest, WindowRecordKeepsItsOwnLayout)
{
    ModoLire = 1;
    EXPECT_TRUE(EuroCfgSend(QStringLiteral("2"), {1, 1, 1, 0}));
    EXPECT_EQ(sent(), kHeader + QStringLiteral("00000000") + QStringLiteral("0126") + QStringLiteral("00")
                          + QStringLiteral("0") + QLatin1Char('|'));
    EXPECT_EQ(ModoLire, 0);
    EXPECT_TRUE(EuroCfgSend(QStringLiteral("0"), {0, 0, 0, 1}));
    EXPECT_EQ(sent(), kHeader + QStringLiteral("000000000000001|"));
    EXPECT_EQ(ModoLire, 1);
}

TEST_F(EuroPhaseTest, WindowRefusesAPhaseThatIsNotADigitFrom0To3)
{
    for (const char* text : {"4", "9", "X", "", " "}) {
        // Set again for each text, so that one wrong change cannot hide behind another.
        ModoLire = 1;
        EXPECT_FALSE(EuroCfgSend(QString::fromLatin1(text), {1, 1, 1, 1})) << text;
        EXPECT_EQ(ModoLire, 1) << text;
    }
    // Counted over the five texts together: a refused phase must not reach the network.
    EXPECT_EQ(network.calls, 0);
}

TEST_F(EuroPhaseTest, TestEuroAsksThePhaseWithCurrentCommand0)
{
    // Starts from a value other than 0, so the check below proves that TestEuro sets it. The
    // record asked with is short: 16 positions and the end mark, without the option positions.
    transfer::CurrentCommand = 274;
    TestEuro();
    EXPECT_EQ(sent(), QStringLiteral("0002740007000000|"));
    EXPECT_EQ(transfer::CurrentCommand, 0);
}

TEST_F(EuroPhaseTest, ChFaseReadsItsFourDigitsAndRefusesAnyOtherPhase)
{
    InstallEuroPhaseSwitches();
    // The switch body takes no arguments; it reads the digits after the name from the global
    // CmdLine.
    CmdLine = QStringLiteral("/CHFASE2101");
    EXPECT_TRUE(rooms::switchBody(QStringLiteral("CHFASE"))());
    // Phase 2, receipt on, label off, euro symbol on.
    EXPECT_EQ(sent(), kHeader + QStringLiteral("000000000006010|"));
    // A phase above 3, a phase that is no digit, and no digits at all.
    for (const char* line : {"/CHFASE4101", "/CHFASEX101", "/CHFASE"}) {
        CmdLine = QString::fromLatin1(line);
        EXPECT_FALSE(rooms::switchBody(QStringLiteral("CHFASE"))()) << line;
        EXPECT_TRUE(QFile::exists(shop.file(QStringLiteral("SCALES.ERR")))) << line;
    }
    // The one call is that of /CHFASE2101; the three refused lines sent nothing.
    EXPECT_EQ(network.calls, 1);
    // The switch table is shared by the process, so it is emptied for the tests that follow.
    rooms::ClearSwitchBodies();
}

// The dates stand on both sides of the changes to phase 1 and to phase 3: 27 February 2002 still
// gives 2, the 28th gives 3.
TEST(ProposedEuroPhase, ByDate)
{
    EXPECT_EQ(ProposedEuroPhase(QDate(2000, 12, 31)), QStringLiteral("0"));
    EXPECT_EQ(ProposedEuroPhase(QDate(2001, 1, 1)), QStringLiteral("1"));
    EXPECT_EQ(ProposedEuroPhase(QDate(2002, 1, 15)), QStringLiteral("2"));
    EXPECT_EQ(ProposedEuroPhase(QDate(2002, 2, 27)), QStringLiteral("2"));
    EXPECT_EQ(ProposedEuroPhase(QDate(2002, 2, 28)), QStringLiteral("3"));
    EXPECT_EQ(ProposedEuroPhase(QDate(2026, 12, 26)), QStringLiteral("3"));
}

}  // namespace
}  // namespace talvero::test
