/*
 * Sends two commands over one serial network whose link window is scripted by each test, and looks
 * at which answer lines reach the interpreter. The window appends to RCMD.TXT and tells through
 * retry and allAnswered how its try ended; the fixture's interpreter gathers the lines it is given
 * in interpreted.
 */
#include "NetworkRunFixture.h"
#include "platform/files/TextFile.h"
#include "transfer/SendToNetworks.h"

#include <gmock/gmock.h>

using namespace talvero;
using ::testing::Contains;

namespace {

const QString kRecord = QStringLiteral("0002070001000101ABC");

class SerialTriesTest : public test::NetworkRunTest {
protected:
    SerialTriesTest()
    {
        settings::setup().TovaW6_1 = 1;
        settings::setup().TovaW6_1Percorso = serial.path();
        writeCommands({kRecord, kRecord});
        transfer::SetAnswerInterpreter({[&](const QString& path) {
                                            interpreted << test::ReadTextLines(path);
                                            return true;
                                        },
                                        {}});
    }
    test::SimulatedNetwork serial{folder.path(), QStringLiteral("W6")};
    QStringList interpreted;
};

TEST_F(SerialTriesTest, EachTryStartsANewAnswerFile)
{
    int tries = 0;
    // ++tries runs before the return, so try 1 asks for a retry (1 < 2) and try 2 ends the
    // exchange. Were the answer file kept between tries, "1 try 1" would be interpreted too.
    transfer::SetSerialLinkWindow([&](const transfer::SerialLinkTry&) {
        files::AppendLine(work.file(QStringLiteral("RCMD.TXT")), QStringLiteral("1 try %1").arg(++tries));
        return transfer::SerialLinkAnswer{.retry = tries < 2, .allAnswered = true};
    });
    EXPECT_TRUE(transfer::SendToNetworks());
    EXPECT_EQ(interpreted, QStringList{QStringLiteral("1 try 2")});
}

TEST_F(SerialTriesTest, AnExchangeEndedBeforeEveryLineWasAnsweredFailsTheRunButKeepsItsAnswers)
{
    transfer::SetSerialLinkWindow([&](const transfer::SerialLinkTry&) {
        files::AppendLine(work.file(QStringLiteral("RCMD.TXT")), QStringLiteral("1 first line"));
        return transfer::SerialLinkAnswer{.retry = false, .allAnswered = false};  // "&Esci" after the first line
    });
    EXPECT_FALSE(transfer::SendToNetworks());
    // The answers are still interpreted, once, although SendToNetworks returns false.
    EXPECT_EQ(interpreted, QStringList{QStringLiteral("1 first line")});
    EXPECT_THAT(test::TransferLogTexts(), Contains(QStringLiteral("ERRORE Driver di comunicazione: 0")));
}

}  // namespace
