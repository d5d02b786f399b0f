/*
 * Shows the serial window modally against a fake line and checks how the exchange behind it ends.
 * The fixture leaves two commands in CMD.TXT, exec() runs the exchange on Qt's own event loop, and
 * the window closes itself, after which answer(), the labels and RCMD.TXT are read. One test lets
 * the scale answer both lines, the other presses the stop button while the first is still waiting.
 */
#include "common/forms/FormsTestKit.h"
#include "platform/files/TextFile.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "support/ProgramFolder.h"
#include "transfer/forms/FMSerial.h"
#include "transfer/serial/FakeSerialLine.h"
#include "transfer/serial/SerialFrames.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::transfer;

namespace {

class FMSerialTest : public ::testing::Test {
protected:
    FMSerialTest()
    {
        test::UseFirstSerialLine(folder.path());
        // No FakeHost turns the line here, so without this the queued pieces would never arrive
        // and the exchange would wait in vain.
        line.deliverOnEventLoop = true;
        files::WriteLines(folder.file(QStringLiteral("CMD.TXT")),
                          {QStringLiteral("0002070001000101ABC"), QStringLiteral("0002070001000101DEF")});
    }
    test::ProgramFolder folder;
    test::RecordingUi ui;
    test::FakeLine line;
};

TEST_F(FMSerialTest, RunsTheExchangeFromItsActivationAndClosesItself)
{
    FMSerial window(line, {});
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Brenzo comunicazione seriale V1.1"));
    EXPECT_FALSE(window.Command1[0]->isVisibleTo(&window));
    EXPECT_TRUE(window.Command1[1]->isVisibleTo(&window));
    EXPECT_EQ(window.Command1[1]->text(), QStringLiteral("&Esci"));
    bool pictured = false;
    line.answer = [&](const QByteArray& w) -> QList<QByteArray> {
        if (!w.startsWith(ctl::STX))
            return {};
        if (!pictured) {
            pictured = true;
            test::SaveScreen(window, QStringLiteral("FMSerial"));
        }
        // The written frame starts with STX, so offset 2 skips that and the line's first
        // character. The reply is 1 plus the next 15, here 1002070001000101, and its leading 1
        // ends the answer.
        const QByteArray text = "1" + w.mid(2, 15);
        return {QByteArray(1, ctl::STX) + text + ctl::ETX + Calc_Xor(text)};
    };
    EXPECT_EQ(window.exec(), QDialog::Accepted);
    EXPECT_FALSE(window.answer().retry);
    EXPECT_TRUE(window.answer().allAnswered);
    EXPECT_EQ(files::ReadLines(folder.file(QStringLiteral("RCMD.TXT"))).size(), 2);
    EXPECT_EQ(window.Label2[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(window.Label2[1]->text(), QStringLiteral("9600"));
    EXPECT_EQ(window.Label2[9]->text(), QStringLiteral("1"));
    // Each 19-character line goes out as a 22-byte frame, and each answer is acknowledged with one
    // byte: 2 * 22 + 2 = 46.
    EXPECT_EQ(window.Label2[6]->text(), QStringLiteral("46"));
    EXPECT_GE(window.List1->count(), 4);
}

TEST_F(FMSerialTest, EsciEndsTheExchangeWithoutAnotherTry)
{
    FMSerial window(line, {});
    line.answer = [&](const QByteArray& w) -> QList<QByteArray> {
        // The click is posted, not made directly, so it reaches the window from the event loop
        // once this write has returned.
        if (w.startsWith(ctl::STX))
            QTimer::singleShot(0, window.Command1[1], &QPushButton::click);
        return {};
    };
    EXPECT_EQ(window.exec(), QDialog::Accepted);
    EXPECT_FALSE(window.answer().retry);
    EXPECT_FALSE(window.answer().allAnswered);
    EXPECT_EQ(line.writes.size(), 1);
}

}  // namespace
