/*
 * Checks how the program's command line is read: values at fixed places, values up to a blank, and
 * what remains once the known switches are taken out. The readers of the first kind work on the
 * shared CmdLine, which the fixture fills in upper case and resets afterwards; the others get
 * their text as an argument.
 */
#include "mainwin/CommandLine.h"

#include "state/RunMode.h"

#include <gtest/gtest.h>

namespace talvero::mainwin {
namespace {

class CommandLineTest : public ::testing::Test {
protected:
    ~CommandLineTest() override { ResetRunMode(); }
    void line(const char* text) { CmdLine = QString::fromLatin1(text).toUpper(); }
};

TEST_F(CommandLineTest, ChFaseReadsFourDigitsAtFixedPlaces)
{
    line("/CHFASE2101");
    EXPECT_EQ(ChFaseDigits(), (std::array<int16_t, 4>{2, 1, 0, 1}));
    line("/CHFASE2X0");  // a letter and a missing place give 0
    EXPECT_EQ(ChFaseDigits(), (std::array<int16_t, 4>{2, 0, 0, 0}));
}

TEST_F(CommandLineTest, RepartoTakesTheTextUpToTheNextBlank)
{
    line("/REPARTO12 /PLU");
    EXPECT_EQ(RepartoText(), QStringLiteral("12"));
    // A blank straight after the switch ends the value at once, so the 12 behind it is not taken.
    line("/REPARTO 12 /PLU");
    EXPECT_EQ(RepartoText(), QString());
    line("/PLU REPARTO7");
    EXPECT_EQ(RepartoText(), QStringLiteral("7"));
}

TEST_F(CommandLineTest, ModemFieldsSitAtFixedPositions)
{
    // The name field begins at position 6: the switch's last letter is its first character.
    const QString cmd = QStringLiteral("/MODEM") + QStringLiteral(" MACELLERIA ROSSI").leftJustified(69)
        + QStringLiteral("030212345678");
    // Counted from 1, the six characters of the switch and the 69 of the padded name end at 75;
    // the port takes 76 and 77, and the phone number starts at 78.
    const ModemFields fields = ModemFieldsOf(cmd);
    EXPECT_EQ(fields.shopName, QStringLiteral("M MACELLERIA ROSSI"));
    EXPECT_EQ(fields.comPort, QStringLiteral("03"));
    EXPECT_EQ(fields.phoneNumber, QStringLiteral("0212345678"));
}

TEST_F(CommandLineTest, UnrecognisedTextLeavesSwitchesAndTheirArgumentsOut)
{
    EXPECT_EQ(UnrecognisedText(QStringLiteral("/SILENT/SENDVAR")), QString());
    EXPECT_EQ(UnrecognisedText(QStringLiteral("/SENDPICKEY")), QString());
    EXPECT_EQ(UnrecognisedText(QStringLiteral("/REPARTO12 /GETPLU REP=4")), QString());
    EXPECT_EQ(UnrecognisedText(QStringLiteral("/CHFASE2101")), QString());
    EXPECT_EQ(UnrecognisedText(QStringLiteral("/DELGENDAY")), QString());
    // What is left comes back in upper case, with a single blank where the switch was removed.
    EXPECT_EQ(UnrecognisedText(QStringLiteral("/FOO /SENDVAR bar")), QStringLiteral("/FOO BAR"));
}

TEST(SwitchChainTest, FortyTwoTestsWithTheTwentyTwoJobsThatSkipTheLogin)
{
    EXPECT_EQ(SwitchChain().size(), 42u);
    EXPECT_EQ(JobSwitches().size(), 22);
    EXPECT_EQ(SwitchChain().front().text, QStringLiteral("/CHFASE"));
    EXPECT_EQ(SwitchChain().back().text, QStringLiteral("/MODEM"));
}

}  // namespace
}  // namespace talvero::mainwin
