/*
 * Tests the serial protocol from the bottom up: the frame and text helpers, the dial number
 * filter, then whole exchanges with a scale and with a modem. An exchange test writes CMD.TXT,
 * says what the far end replies, calls run() and inspects the bytes written, the RCMD.TXT lines
 * and the answer flags. Time is simulated: each host turn adds 100 ms, delivers one queued piece
 * and runs the due ticks, so waits of minutes take no real time.
 */
#include "FakeSerialLine.h"
#include "platform/files/TextFile.h"
#include "platform/inifile/SettingsFile.h"
#include "platform/ui/Ui.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUiScope.h"
#include "transfer/serial/ModemNumber.h"
#include "transfer/serial/SerialFrames.h"

#include <QDir>
#include <QFile>
#include <gmock/gmock.h>
#include <memory>
#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::transfer;
using ::testing::ElementsAre;

namespace {

// Builds a frame as the scale sends it. Calc_Xor folds an ETX into its result by itself, so the
// check byte is the same whichever end mark is passed.
QByteArray frame(const QByteArray& text, char end = ctl::ETX)
{
    return QByteArray(1, ctl::STX) + text + end + Calc_Xor(text);
}
const QByteArray kAck(1, ctl::ACK);

TEST(SerialFramesTest, DataFrameIsStxLineEtxAndTheXorOfLineAndEtx)
{
    // 61 ^ 62 ^ 63 gives 60, and the closing 03 makes it 63, which happens to equal the letter c.
    EXPECT_EQ(DataFrame("abc").toHex(' '), "02 61 62 63 03 63");
    const QByteArray line = "0002070001000101";
    ASSERT_EQ(line.size(), 16);
    const QByteArray f = DataFrame(line);
    EXPECT_EQ(f.size(), 19);
    unsigned char x = 0;
    for (const char c : line + QByteArray(1, ctl::ETX))
        x ^= static_cast<unsigned char>(c);
    EXPECT_EQ(static_cast<unsigned char>(f.back()), x);
    // ff ^ 03 is fc, and the ETX that Calc_Xor adds brings it back to ff. Both the 03 in the data
    // and the ff in the result pass as plain bytes.
    EXPECT_EQ(static_cast<unsigned char>(Calc_Xor(QByteArray("\xff\x03", 2))), 0xFF);  // nothing escaped
}

struct CleanCase {
    const char* name;
    QByteArray in;
    QByteArray out;
};

class CleanStringTest : public ::testing::TestWithParam<CleanCase> {};

TEST_P(CleanStringTest, KeepsTheTextBetweenStxAndTheEndMark) { EXPECT_EQ(CleanString(GetParam().in), GetParam().out); }

// The literals are split because a hex escape swallows every hex digit after it: written in one
// piece, the 0AB after \x02 would become part of the escape. The cases fix the filter's rule: a
// control character stays if it is the first character or follows a printable one, and goes if it
// follows another control character. So A 05 06 B becomes A 05 B, while 31 counts as printable and
// may repeat.
INSTANTIATE_TEST_SUITE_P(Cases, CleanStringTest,
                         ::testing::Values(CleanCase{"Etx",
                                                     "\x02"
                                                     "0AB\x03"
                                                     "x",
                                                     "0AB"},
                                           CleanCase{"Etb",
                                                     "\x02"
                                                     "1AB\x17"
                                                     "x",
                                                     "1AB"},
                                           CleanCase{"NoEndMark",
                                                     "\x02"
                                                     "0AB",
                                                     ""},
                                           CleanCase{"OneControlAfterPrintableStays",
                                                     "\x02"
                                                     "A\x05"
                                                     "B\x03",
                                                     "A\x05"
                                                     "B"},
                                           CleanCase{"SecondControlInARowGoes",
                                                     "\x02"
                                                     "A\x05\x06"
                                                     "B\x03",
                                                     "A\x05"
                                                     "B"},
                                           CleanCase{"Code31IsPrintable",
                                                     "\x02"
                                                     "\x1f\x1f\x03",
                                                     "\x1f\x1f"},
                                           CleanCase{"FirstCharacterMayBeControl",
                                                     "\x02"
                                                     "\x01\x01"
                                                     "A\x03",
                                                     "\x01"
                                                     "A"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SerialFramesTest, AnswerTextSkipsWhatComesBeforeStx)
{
    EXPECT_EQ(CleanString(AnswerText("zz\x02"
                                     "1OK\x03"
                                     "c")),
              "1OK");
    // A leading 1 ends the answer. A text with a leading 0 ends it too when it carries 02E- or
    // 03E-; otherwise more frames are expected.
    EXPECT_TRUE(EndsAnswer("1000"));
    EXPECT_TRUE(EndsAnswer("0xx03E-1"));
    EXPECT_TRUE(EndsAnswer("0xx02E-"));
    EXPECT_FALSE(EndsAnswer("0000"));
}

TEST(ModemNumberTest, OnlyDialCharactersPass)
{
    // Spaces, brackets and hyphens are dropped as mere layout.
    EXPECT_EQ(DialNumber(QStringLiteral(" (055) 123-45 67 ")), QStringLiteral("0551234567"));
    EXPECT_EQ(DialNumber(QStringLiteral("0,W9P1T*#")), QStringLiteral("0,W9P1T*#"));
    // Any other character refuses the whole number instead of being dropped. A carriage return,
    // for one, would end the dial command and make the modem read the rest as a new one. A number
    // with nothing left after the layout is dropped is refused as well.
    EXPECT_FALSE(DialNumber(QStringLiteral("0551234;ATZ")));
    EXPECT_FALSE(DialNumber(QStringLiteral("055\r+++")));
    EXPECT_FALSE(DialNumber(QStringLiteral("055X")));
    EXPECT_FALSE(DialNumber(QStringLiteral(" - ")));
}

TEST(ModemNumberTest, TheModemSwitchStoresOnlyADialNumber)
{
    test::ScriptedUiScope ui;
    mainwin::ResetRunMode();
    EXPECT_TRUE(SetModemPhoneNumber(QStringLiteral(" 055-12 34 ")));
    EXPECT_EQ(mainwin::ModemPhoneNumber, QStringLiteral("0551234"));
    ui->answer(ui::mb::OK);
    EXPECT_FALSE(SetModemPhoneNumber(QStringLiteral("0551234\rATH")));
    // A refused number leaves the one stored before in place.
    EXPECT_EQ(mainwin::ModemPhoneNumber, QStringLiteral("0551234"));
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(ui->boxes()[0].icon, ui::mb::Critical);
    mainwin::ResetRunMode();
}

// One showing of the link against a fake line, on a clock of the test's.
class SerialExchangeTest : public test::ScriptedUiTest {
protected:
    SerialExchangeTest()
    {
        test::UseFirstSerialLine(folder.path());
        // Port and parity differ from the common defaults so that the tests can see them arrive:
        // COM3 becomes /dev/ttyS2 and parity 2 shows as EVEN.
        settings::setup().TovaW6_1ComPort = QStringLiteral("3");
        settings::setup().TovaW6_1Parity = QStringLiteral("2");
    }
    ~SerialExchangeTest() override { mainwin::ResetRunMode(); }

    void commands(const QStringList& lines) { files::WriteLines(folder.file(QStringLiteral("CMD.TXT")), lines); }
    QStringList answers() const
    {
        const QString path = folder.file(QStringLiteral("RCMD.TXT"));
        return QFile::exists(path) ? files::ReadLines(path) : QStringList{};
    }
    // The scale answers each data line with these frames, the next one after each ACK.
    void scaleAnswers(std::function<QList<QByteArray>(const QByteArray& line)> frames)
    {
        // Frames after the first are held back until the link acknowledges the one before, so a
        // missing ACK would stall the exchange. Writes that are neither an ACK nor a data frame go
        // to the modem function, if one is set.
        line.answer = [this, frames](const QByteArray& written) -> QList<QByteArray> {
            if (written == kAck) {
                if (pending_.isEmpty())
                    return {};
                return {pending_.takeFirst()};
            }
            if (!written.startsWith(ctl::STX))
                return modem ? modem(written) : QList<QByteArray>{};
            // Dropping STX, ETX and the check byte turns a 22-byte frame back into its
            // 19-character line.
            pending_ = frames(written.mid(1, written.size() - 3));
            if (pending_.isEmpty())
                return {};
            return {pending_.takeFirst()};
        };
    }
    // Settings, request and command file have to be in place before this call, which comes back
    // once the exchange is over. The exchange is a member so that onTurn handlers can reach it
    // while Activate is still running.
    void run()
    {
        exchange = std::make_unique<SerialExchange>(line, timer, host, request);
        exchange->Activate();
        allAnswered = exchange->allAnswered();
        answer = exchange->answer();
    }
    QList<QByteArray> dataWrites() const
    {
        QList<QByteArray> out;
        for (const QByteArray& w : line.writes)
            if (w.startsWith(ctl::STX))
                out << w;
        return out;
    }

    test::ProgramFolder folder;
    // Declared ahead of the timer and the host because both keep a reference to it.
    qint64 now = 0;
    test::FakeLine line;
    test::FakeTimer timer{now};
    test::FakeHost host{line, timer, now};
    std::function<QList<QByteArray>(const QByteArray&)> modem;
    std::unique_ptr<SerialExchange> exchange;
    SerialLinkTry request;
    SerialLinkAnswer answer;
    bool allAnswered = false;

private:
    QList<QByteArray> pending_;
};

TEST_F(SerialExchangeTest, EachLineIsAnsweredUntilAFrameBeginningWithOne)
{
    commands({QStringLiteral("0002070001000101ABC"), QStringLiteral("0002070001000101DEF")});
    scaleAnswers([](const QByteArray& l) {
        return QList<QByteArray>{frame("0" + l.mid(1, 15)), frame("1" + l.mid(1, 15))};
    });
    run();
    EXPECT_FALSE(answer.retry);
    EXPECT_TRUE(answer.allAnswered);
    EXPECT_TRUE(allAnswered);
    EXPECT_EQ(host.closed, 1);
    EXPECT_THAT(answers(), ElementsAre("0002070001000101", "1002070001000101", "0002070001000101", "1002070001000101"));
    EXPECT_EQ(line.writes.count(kAck), 4);
    EXPECT_EQ(dataWrites().size(), 2);
    EXPECT_EQ(line.opened, QStringList{QStringLiteral("/dev/ttyS2")});
    EXPECT_EQ(host.values.value(6), QString::number(2 * 22 + 4));  // two frames of 22 bytes, four ACKs
    EXPECT_EQ(host.values.value(9), QStringLiteral("1"));
    EXPECT_EQ(host.values.value(2), QStringLiteral("EVEN"));
}

struct EndCase {
    const char* name;
    // These are queued together and arrive one per turn, without waiting for an ACK as
    // scaleAnswers does.
    QList<QByteArray> pieces;  // what the scale sends for the line, piece by piece
    QStringList stored;
};

class SerialAnswerTest : public SerialExchangeTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(SerialAnswerTest, TheAnswerIsStoredOnceAndEndsTheLine)
{
    commands({QStringLiteral("0002070001000101ABC")});
    const EndCase c = GetParam();
    line.answer = [&](const QByteArray& w) { return w.startsWith(ctl::STX) ? c.pieces : QList<QByteArray>{}; };
    run();
    EXPECT_FALSE(answer.retry);
    EXPECT_EQ(answers(), c.stored);
    EXPECT_TRUE(allAnswered);
}

INSTANTIATE_TEST_SUITE_P(Cases, SerialAnswerTest,
                         ::testing::Values(EndCase{"EtbEndMark", {frame("1OK", ctl::Etb)}, {"1OK"}},
                                           EndCase{"ErrorTextEnds", {frame("0002070003E-")}, {"0002070003E-"}},
                                           EndCase{"FrameSplitOverEvents",
                                                   {"\x02"
                                                    "10",
                                                    "02",
                                                    "07\x03"
                                                    "x"},
                                                   {"100207"}},
                                           EndCase{"NoiseBeforeStx",
                                                   {"zz\x02"
                                                    "1AB\x03"
                                                    "c"},
                                                   {"1AB"}},
                                           EndCase{"LoneAckIsDropped", {kAck, frame("1AB")}, {"1AB"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SerialExchangeTest, ANakIsTracedAsNckAndTheLineTimesOutAfterThreeTicks)
{
    commands({QStringLiteral("0002070001000101ABC"), QStringLiteral("0002070001000101DEF")});
    line.answer = [](const QByteArray& w) {
        return w.startsWith(ctl::STX) ? QList<QByteArray>{QByteArray(1, ctl::NAK)} : QList<QByteArray>{};
    };
    run();
    EXPECT_TRUE(answer.retry);
    EXPECT_FALSE(answer.allAnswered);
    EXPECT_EQ(dataWrites().size(), 1);  // nothing resent, the second line never sent
    EXPECT_TRUE(host.traces.filter(QStringLiteral(" Rx->NCK")).size() == 1);
    // The wait is over after about 9 s of test time, well before the 30 s that an unknown modem
    // reply takes with the same settings.
    EXPECT_GE(now, 9000);
    EXPECT_LT(now, 9300);
    EXPECT_EQ(host.closed, 1);
}

TEST_F(SerialExchangeTest, EsciStopsWithoutARetryAndReadsTheRestWithoutSending)
{
    commands({QStringLiteral("0002070001000101ABC"), QStringLiteral("0002070001000101DEF")});
    // No answer is set on the line, so the first command is still waiting when the stop comes on
    // turn 5. Unlike a time-out, a stop by the user must not ask for another try.
    host.onTurn = [&](int turn) {
        if (turn == 5)
            exchange->Stop();
    };
    run();
    EXPECT_FALSE(answer.retry);
    EXPECT_FALSE(answer.allAnswered);
    EXPECT_EQ(dataWrites().size(), 1);
    EXPECT_FALSE(line.isOpen());
    EXPECT_EQ(host.closed, 1);
}

TEST_F(SerialExchangeTest, AMissingCommandFileEndsWithoutRetryAndNotAllAnswered)
{
    run();
    EXPECT_FALSE(answer.retry);
    EXPECT_FALSE(answer.allAnswered);
    EXPECT_EQ(host.closed, 1);
    EXPECT_TRUE(line.writes.isEmpty());
}

TEST_F(SerialExchangeTest, ACtsChangeAsksForAnotherTry)
{
    commands({QStringLiteral("0002070001000101ABC")});
    // The test calls the handler that the exchange has put on the line, as a real port would on a
    // signal change.
    host.onTurn = [&](int turn) {
        if (turn == 3)
            line.onCtsChanged();
    };
    run();
    EXPECT_TRUE(answer.retry);
    EXPECT_FALSE(line.isOpen());
}

TEST_F(SerialExchangeTest, SecondLineTakesItsOwnSettingsAndTheConfiguredDevice)
{
    request = {true, 2};
    auto& s = settings::setup();
    s.TovaW6_2ComPort = QStringLiteral("4");
    s.TovaW6_2BaudRate = QStringLiteral("2");
    s.TovaW6_2Parity = QStringLiteral("3");
    s.TovaW6_2BitsPerByte = QStringLiteral("2");
    s.TovaW6_2StopBit = QStringLiteral("1");
    s.TovaW6_2ReceiveTimeOut = QStringLiteral("2");
    inifile::writeValue(folder.file(QStringLiteral("TALVERO.INI")), QStringLiteral("PorteSeriali"),
                        QStringLiteral("COM4"), QStringLiteral("/dev/pts/77"));
    // An empty command file is enough to have the port opened and the settings shown.
    commands({});
    run();
    EXPECT_EQ(line.opened, QStringList{QStringLiteral("/dev/pts/77")});
    EXPECT_EQ(host.values.value(1), QStringLiteral("1200"));
    EXPECT_EQ(host.values.value(2), QStringLiteral("MARK"));
    EXPECT_EQ(host.values.value(3), QStringLiteral("7"));
    EXPECT_EQ(host.values.value(4), QStringLiteral("2"));
    EXPECT_EQ(host.values.value(9), QStringLiteral("3"));
    EXPECT_EQ(timer.interval, 2000);
}

// Modem mode: the command file begins with the two modem lines of the batch.
class ModemExchangeTest : public SerialExchangeTest {
protected:
    ModemExchangeTest()
    {
        mainwin::ModemMode = true;
        // In modem mode this port wins over the line's own COM3, so /dev/ttyS1 is opened.
        mainwin::ModemComPort = QStringLiteral("02");
        mainwin::ModemPhoneNumber = QStringLiteral("0551234");
        commands(
            {QStringLiteral("AT&D2S0=0E0Q0V1"), QStringLiteral("ATDT0551234"), QStringLiteral("0002070001000101ABC")});
        scaleAnswers([](const QByteArray& l) { return QList<QByteArray>{frame("1" + l.mid(1, 15))}; });
    }
    void modemSays(const QByteArray& dialReply)
    {
        modem = [dialReply](const QByteArray& w) -> QList<QByteArray> {
            // The dial reply comes after a piece holding just a line end, which the exchange must
            // not take for the reply itself. An empty dialReply means silence.
            if (w.startsWith("ATDT"))
                return dialReply.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{"\r\n", dialReply};
            if (w.startsWith("AT&D2"))
                return {"\r\nOK\r\n"};
            return {};
        };
    }
};

TEST_F(ModemExchangeTest, DialsOnceSendsTheDataAndHangsUp)
{
    modemSays("CONNECT 9600\r\n");
    run();
    EXPECT_FALSE(answer.retry);
    EXPECT_TRUE(answer.allAnswered);
    EXPECT_EQ(line.opened, QStringList{QStringLiteral("/dev/ttyS1")});
    // The full order matters: both modem lines end in CR LF, the data follows only after the
    // connection, and the hang-up ends in CR alone.
    EXPECT_THAT(line.writes,
                ElementsAre(QByteArray("AT&D2S0=0E0Q0V1\r\n"), QByteArray("ATDT0551234\r\n"),
                            DataFrame("0002070001000101ABC"), kAck, QByteArray("+++ATH\r")));
    EXPECT_EQ(line.dtrRts, (QList<bool>{true, false}));
    EXPECT_FALSE(line.isOpen());
    EXPECT_EQ(answers(), QStringList{"1002070001000101"});
}

TEST_F(ModemExchangeTest, NoCarrierAsksForAnotherTryWithoutHangingUp)
{
    modemSays("NO CARRIER\r\n");
    run();
    EXPECT_TRUE(answer.retry);
    EXPECT_TRUE(dataWrites().isEmpty());
    EXPECT_FALSE(line.writes.contains(QByteArray("+++ATH\r")));
    EXPECT_FALSE(line.isOpen());
}

TEST_F(ModemExchangeTest, ADialWithoutAnyReplyEndsAfterThreeMinutes)
{
    modemSays({});
    run();
    EXPECT_TRUE(answer.retry);
    EXPECT_TRUE(dataWrites().isEmpty());
    // Silence after the dial is allowed far longer than the line's time-out, as a call needs time
    // to be put through.
    EXPECT_GE(now, 180000);
    EXPECT_LT(now, 181000);
    EXPECT_EQ(host.closed, 1);
}

// A reply the exchange does not know, to the first modem line or to the dial, alone or over and
// over as a ringing line does: the line fails after the line's time-out (three ticks of 10 s).
struct UnknownReply {
    const char* line;
    QList<QByteArray> reply;
};
class UnknownModemReplyTest : public ModemExchangeTest, public ::testing::WithParamInterface<UnknownReply> {};

TEST_P(UnknownModemReplyTest, FailsTheLineAfterTheLineTimeOut)
{
    modemSays("CONNECT 9600\r\n");
    const UnknownReply c = GetParam();
    // A copy is needed, since the new function replaces modem and would otherwise call itself for
    // the replies it passes on.
    const auto known = modem;
    modem = [c, known](const QByteArray& w) { return w.startsWith(c.line) ? c.reply : known(w); };
    run();
    EXPECT_TRUE(answer.retry);
    EXPECT_FALSE(answer.allAnswered);
    EXPECT_TRUE(dataWrites().isEmpty());
    // Three ticks of 10 s make 30000 ms; the upper bound leaves room for the turns spent before
    // the wait begins.
    EXPECT_GE(now, 30000);
    EXPECT_LT(now, 32000);
    EXPECT_EQ(host.closed, 1);
}

// At one piece per 100 ms turn, 600 pieces last 60 s with a RING every 2 s. That outlives the 30 s
// limit, so the case fails if incoming data keeps restarting the time-out. The empty pieces still
// trigger onReceived.
QList<QByteArray> ringing()
{
    QList<QByteArray> out;
    for (int i = 0; i < 600; ++i)
        out << (i % 20 == 0 ? QByteArray("\r\nRING\r\n") : QByteArray());
    return out;
}

INSTANTIATE_TEST_SUITE_P(Cases, UnknownModemReplyTest,
                         ::testing::Values(UnknownReply{"ATDT", {"\r\n", "RING\r\n"}},
                                           UnknownReply{"ATDT", {"\r\nNO DIAL TONE\r\n"}},
                                           UnknownReply{"ATDT", {"\x13\x7f#~\r"}},
                                           UnknownReply{"ATDT", ringing()},
                                           UnknownReply{"AT&D2", {"\r\nRING\r\n"}},
                                           UnknownReply{"AT&D2", {"\xff\xfe\r"}}));

TEST_F(ModemExchangeTest, ANumberWithOtherThanDialCharactersIsRefusedBeforeAnythingIsSent)
{
    modemSays("CONNECT\r\n");
    // The number is changed after the fixture stored a good one, so the exchange itself has to
    // refuse it. No retry is asked for, because the next try would meet the same number.
    mainwin::ModemPhoneNumber = QStringLiteral("0551234;ATZ");
    ui->answer(ui::mb::OK);
    commands(
        {QStringLiteral("AT&D2S0=0E0Q0V1"), QStringLiteral("ATDT0551234;ATZ"), QStringLiteral("0002070001000101ABC")});
    run();
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_THAT(ui->boxes()[0].text.toStdString(), ::testing::HasSubstr("Numero di telefono del modem non valido"));
    EXPECT_TRUE(line.writes.isEmpty());
    EXPECT_FALSE(answer.retry);
    EXPECT_FALSE(answer.allAnswered);
}

}  // namespace
