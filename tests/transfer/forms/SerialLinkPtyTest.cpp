#include "platform/files/TextFile.h"
#include "platform/inifile/SettingsFile.h"
#include "state/NetworkState.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "state/TransferState.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUiScope.h"
#include "support/SerialScaleSim.h"
#include "support/SimulatedNetwork.h"
#include "transfer/CommandFiles.h"
#include "transfer/NetworkHooks.h"
#include "transfer/SendToNetworks.h"
#include "transfer/forms/FMSerial.h"
#include "transfer/serial/FakeSerialLine.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace talvero;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

const QString kFirst = QStringLiteral("0002070001000101") + QStringLiteral("0000000000123ARTICOLO UNO");
const QString kSecond = QStringLiteral("0002070001000101") + QStringLiteral("0000000000124ARTICOLO DUE");

// A whole network run over the first W6 line, whose COM1 is a pseudo-terminal served by the
// simulated scale network. The run is unattended, so the link runs without its window.
class SerialLinkPtyTest : public test::ScriptedUiTest {
protected:
    SerialLinkPtyTest()
    {
        test::UseFirstSerialLine(work.path());
        settings::setup().TovaW6_1 = 1;
        settings::setup().TovaW6_1Percorso = scales.path();
        mainwin::Unattended = true;
        transfer::InstallSerialLink();
    }
    ~SerialLinkPtyTest() override
    {
        transfer::SetSerialLinkWindow({});
        transfer::ModemPreambleWritten = 0;
        mainwin::ResetRunMode();
        QDir::setCurrent(QDir::tempPath());
    }
    // Starts the simulator and points COM1 at its terminal.
    bool startScale()
    {
        sim = std::make_unique<test::SerialScaleSim>(scales.path());
        if (sim->device().isEmpty())
            return false;
        inifile::writeValue(folder.file(QStringLiteral("TALVERO.INI")), QStringLiteral("PorteSeriali"),
                            QStringLiteral("COM1"), sim->device());
        return true;
    }
    QStringList received() const { return test::ReadTextLines(scales.file(QStringLiteral("seriale.log"))); }
    // The simulator logs a line once it has read it: the link's last line (the hang-up) can still
    // be on its way when the run returns, so wait for it (a generous minute at most).
    QStringList receivedAtLeast(qsizetype lines) const
    {
        QDeadlineTimer deadline(60000);
        QStringList got = received();
        while (got.size() < lines && !deadline.hasExpired()) {
            QThread::msleep(20);
            got = received();
        }
        return got;
    }
    QStringList answer() const { return test::ReadTextLines(work.file(QStringLiteral("RCMD.TXT"))); }

    test::ProgramFolder folder;
    test::SimulatedNetwork work{folder.path(), QStringLiteral("LAVORO")};
    test::SimulatedNetwork scales{folder.path(), QStringLiteral("W6")};
    std::unique_ptr<test::SerialScaleSim> sim;
};

TEST_F(SerialLinkPtyTest, ABatchGoesOutFramedAndItsAnswersAreStored)
{
    ASSERT_TRUE(startScale());
    test::WriteTextLines(work.file(QStringLiteral("CMD.TXT")), {kFirst, kSecond});
    EXPECT_TRUE(transfer::SendToNetworks());
    EXPECT_EQ(received(), (QStringList{kFirst, kSecond}));
    // One acknowledgement per line, each the last (and only) frame of its answer.
    const QString ack = QLatin1Char('1') + kFirst.mid(1, 15);
    const QStringList lines = answer();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(ack) && lines[1].startsWith(ack)) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(test::TransferLogTexts().filter(QStringLiteral("ERRORE Driver")).isEmpty());
}

TEST_F(SerialLinkPtyTest, APeerThatStopsAnsweringGivesThreeTriesWithoutDuplicatedAnswers)
{
    scales.withConfig({QStringLiteral("[Seriale]"), QStringLiteral("RigheRisposte=1")});
    ASSERT_TRUE(startScale());
    test::WriteTextLines(work.file(QStringLiteral("CMD.TXT")), {kFirst, kSecond});
    EXPECT_FALSE(transfer::SendToNetworks());
    EXPECT_EQ(received(), (QStringList{kFirst, kSecond, kFirst, kSecond, kFirst, kSecond}));
    EXPECT_THAT(test::TransferLogTexts(), Contains(QStringLiteral("ERRORE Driver di comunicazione: 3")));
    EXPECT_EQ(answer().size(), 1);
}

// Modem mode on COM1, with the batch's two lines written as a job writes them.
class ModemLinkPtyTest : public SerialLinkPtyTest {
protected:
    ModemLinkPtyTest()
    {
        mainwin::ModemMode = true;
        mainwin::ModemComPort = QStringLiteral("01");
        mainwin::ModemPhoneNumber = QStringLiteral("0551234");
    }
    void writeBatch()
    {
        ASSERT_TRUE(transfer::WriteCommand(207, kFirst + QLatin1Char('|'), 4094));
        ASSERT_TRUE(transfer::WriteCommand(207, kSecond + QLatin1Char('|'), 4094));
        ASSERT_TRUE(transfer::CloseCommandFiles());
    }
};

TEST_F(ModemLinkPtyTest, ModemModeDialsOncePerBatchAndHangsUp)
{
    ASSERT_TRUE(startScale());
    writeBatch();
    EXPECT_TRUE(transfer::SendToNetworks());
    EXPECT_EQ(receivedAtLeast(5),
              (QStringList{QStringLiteral("AT&D2S0=0E0Q0V1"), QStringLiteral("ATDT0551234"), kFirst, kSecond,
                           QStringLiteral("+++ATH")}));
    EXPECT_EQ(answer().size(), 2);
}

// A modem that answers the dial with a reply the link does not know: each try fails after the
// line's time-out (1 s here, three ticks), and the run ends failed with nothing sent.
TEST_F(ModemLinkPtyTest, ADialAnsweredWithRingFailsEachTryAfterTheLineTimeOut)
{
    settings::setup().TovaW6_1ReceiveTimeOut = QStringLiteral("1");
    scales.withConfig({QStringLiteral("[Seriale]"), QStringLiteral("Composizione=RING")});
    ASSERT_TRUE(startScale());
    writeBatch();
    EXPECT_FALSE(transfer::SendToNetworks());
    EXPECT_EQ(received().filter(QStringLiteral("ATDT")).size(), 3);
    EXPECT_FALSE(received().contains(kFirst));
    EXPECT_THAT(test::TransferLogTexts(), Contains(QStringLiteral("ERRORE Driver di comunicazione: 3")));
}

}  // namespace
