#include "transfer/serial/SerialExchange.h"

#include "platform/basic/Conversions.h"
#include "platform/clock/Clock.h"
#include "platform/files/TextFile.h"
#include "platform/files/Windows1252.h"
#include "platform/ui/Ui.h"
#include "settings/SerialParams.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "transfer/NetworkFiles.h"
#include "transfer/serial/ModemNumber.h"
#include "transfer/serial/SerialFrames.h"

#include <QFile>
#include <cmath>
#include <exception>

namespace talvero::transfer {

namespace {
enum Field { kPort = 0, kSpeed, kParity, kWord, kStop, kTimeout, kSent, kReceived, kTry = 9 };

constexpr int kModemInterval = 60000;
constexpr int kDataInterval = 3000;

// The number at the start of a settings text (0 when there is none), kept within a range every
// use of it can take.
double val(const QString& text)
{
    try {
        return qBound(-1e6, basic::Val(basic::Variant(text)), 1e6);
    } catch (const std::exception&) {
        return 0;
    }
}
int number(const QString& text) { return static_cast<int>(val(text)); }

// Blanks only, as the old Trim: the carriage return that ends a modem reply stays.
void trimBlanks(QByteArray& text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == ' ')
        ++first;
    while (last > first && text[last - 1] == ' ')
        --last;
    text = text.mid(first, last - first);
}

QString commandFile() { return FileIn(WorkFolder(), kCmdTxt); }
QString answerFile() { return FileIn(WorkFolder(), kRcmdTxt); }

// The command file's lines as bytes; raises when it cannot be read.
QList<QByteArray> commandLines()
{
    QFile file(commandFile());
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("CMD.TXT");
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}
}  // namespace

serial::PortSettings LinkConfig::portSettings() const
{
    serial::PortSettings s;
    s.device = serial::ComPortDevice(number(port));
    s.baudRate = number(speed);
    s.parity = parity;
    s.dataBits = number(dataBits);
    s.stopBits = number(stopBits);
    return s;
}

SerialExchange::SerialExchange(serial::SerialPort& port, LinkTimer& timer, SerialLinkHost& host,
                               const SerialLinkTry& request)
    : port_(port), timer_(timer), host_(host), request_(request)
{
    port_.onReceived = [this] { ReceiveChar(); };
    port_.onCtsChanged = [this] { CtsChanged(); };
    timer_.onTick = [this] { Timer1Tick(); };
}

bool SerialExchange::OpenConfig()
{
    const auto& s = settings::setup();
    config_ = request_.secondLine ? LinkConfig{s.TovaW6_2ComPort,     s.TovaW6_2BaudRate, s.TovaW6_2Parity,
                                  s.TovaW6_2BitsPerByte, s.TovaW6_2StopBit,  s.TovaW6_2ReceiveTimeOut}
                     : LinkConfig{s.TovaW6_1ComPort,     s.TovaW6_1BaudRate, s.TovaW6_1Parity,
                                  s.TovaW6_1BitsPerByte, s.TovaW6_1StopBit,  s.TovaW6_1ReceiveTimeOut};
    settings::ConvSerialParam(config_.speed, QStringLiteral("BaudRate"), false);
    settings::ConvSerialParam(config_.parity, QStringLiteral("Parity"), false);
    settings::ConvSerialParam(config_.dataBits, QStringLiteral("BitsPerByte"), false);
    settings::ConvSerialParam(config_.stopBits, QStringLiteral("StopBit"), false);
    return true;
}

void SerialExchange::ClearMask()
{
    for (int i = 0; i <= 20; ++i)
        host_.showValue(i, QStringLiteral("0"));
}

void SerialExchange::Activate()
{
    host_.clearTrace();
    GMonitor = true;
    ClearMask();
    OpenConfig();  // it cannot fail: the settings record always holds the six values
    if (mainwin::ModemMode)
        config_.port = mainwin::ModemComPort;
    const QString values[] = {config_.port,     config_.speed,    config_.parity,
                              config_.dataBits, config_.stopBits, config_.timeOut};
    for (int i = kPort; i <= kTimeout; ++i)
        host_.showValue(i, values[i]);
    host_.showValue(kTry, QString::number(request_.number + 1));
    lineTimeOut_ = static_cast<int>(std::lround(val(config_.timeOut) * 1000));
    timer_.setInterval(lineTimeOut_);
    RSTRING.clear();
    Start();
}

void SerialExchange::Start()
{
    receiving_ = true;
    // A line that cannot be opened is not an end of its own: the lines are then read through
    // without sending, as after a Stop, and the window still closes.
    if (port_.open(config_.portSettings()) && mainwin::ModemMode)
        port_.setDtrRts(true);
    FlushCOM();
    MCP();
}

void SerialExchange::FlushCOM()
{
    while (port_.bytesAvailable() > 0) {
        port_.read(1);
        host_.doEvents();
    }
}

QString SerialExchange::stamp() const { return clock::Now().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")); }

void SerialExchange::trace(const QString& text) { host_.addTrace(stamp() + text); }

void SerialExchange::addSent(qsizetype count)
{
    sent_ += count;
    host_.showValue(kSent, QString::number(sent_));
}

void SerialExchange::WriteToSerial(const QByteArray& text)
{
    RSTRING.clear();
    if (FlgModem) {
        // Every modem line has its wait: the line's interval, three ticks.
        TimCnt = 0;
        unknownReply_ = false;
        timer_.setEnabled(true);
        addSent(text.size());
        port_.write(ModemLine(text));
        return;
    }
    const bool ack = text == QByteArray(1, ctl::ACK);
    const QByteArray out = ack ? text : DataFrame(text);
    if (!port_.write(out))
        return;
    addSent(out.size());
    if (GMonitor) {
        trace(QStringLiteral(" Tx->") + (ack ? QStringLiteral("ACK") : files::FromWindows1252(out)));
        trace(QStringLiteral(" Tx->Buffer ") + QString::number(port_.bytesAvailable()));
    }
    if (!ack)
        timer_.setEnabled(true);
}

bool SerialExchange::ReceiveChar()
{
    if (!receiving_)
        return false;
    receiving_ = false;
    received_ += port_.bytesAvailable();
    host_.showValue(kReceived, QString::number(received_));
    RSTRING += port_.read(port_.bytesAvailable());

    if (FlgModem) {
        modemReply();
        receiving_ = true;
        return false;
    }
    timer_.setEnabled(false);
    TimCnt = 0;

    const bool hasStx = RSTRING.contains(ctl::STX);
    if (hasStx && (RSTRING.contains(ctl::ETX) || RSTRING.contains(ctl::Etb))) {
        if (GMonitor)
            trace(QStringLiteral(" Rx->") + files::FromWindows1252(RSTRING) + QLatin1Char(' '));
        const QByteArray answer = CleanString(AnswerText(RSTRING));
        try {
            files::AppendLine(answerFile(), files::FromWindows1252(answer));
        } catch (const std::exception&) {}
        WriteToSerial(QByteArray(1, ctl::ACK));
        if (EndsAnswer(answer)) {
            WaitMes = false;
            lineAnswered_ = true;
        }
        FlgEnd = true;
        RSTRING.clear();
    } else if (!hasStx) {
        if (RSTRING.contains(ctl::ACK)) {
            trace(QStringLiteral(" Rx->ACK"));
            RSTRING.clear();
        }
        if (!RSTRING.isEmpty()) {
            trace(QStringLiteral(" Rx->NCK"));
            RSTRING.clear();
        }
    }
    timer_.setEnabled(true);
    receiving_ = true;
    return true;
}

// A modem line's reply. Bytes that are no reply leave the line's wait running, so line noise
// cannot hold it open; a reply the exchange does not know (RING, NO DIAL TONE, noise ending in CR)
// cuts the wait to the line's own time-out, after which the line has failed.
void SerialExchange::modemReply()
{
    trimBlanks(RSTRING);
    const ModemReply reply = ClassifyModemReply(RSTRING);
    if (reply == ModemReply::None || reply == ModemReply::Unknown) {
        if (reply == ModemReply::Unknown && !unknownReply_) {
            unknownReply_ = true;
            TimCnt = 0;
            if (lineTimeOut_ > 0)
                timer_.setInterval(lineTimeOut_);
            timer_.setEnabled(true);
        }
        return;
    }
    timer_.setEnabled(false);
    TimCnt = 0;
    RSTRING.clear();
    WaitMes = false;
    if (reply == ModemReply::Failure) {
        FlgModemErr = true;
        return;
    }
    if (reply == ModemReply::Connect)
        FlgConnect = true;
    lineAnswered_ = true;
}

void SerialExchange::Timer1Tick()
{
    timer_.setEnabled(false);
    // Bytes on their way hold a data line's wait; a modem's wait counts on whatever comes.
    if (!FlgModem && port_.bytesAvailable() > 0) {
        TimCnt = 0;
    } else if (++TimCnt > 2) {
        TimCnt = 0;
        answer_.retry = true;
        WaitMes = false;
    }
    timer_.setEnabled(true);
}

void SerialExchange::CtsChanged()
{
    answer_.retry = true;
    Stop();
}

void SerialExchange::Stop()
{
    GMonitor = false;
    WaitMes = false;
    host_.doEvents();
    FlgEnd = false;
    receiving_ = false;
    timer_.setEnabled(false);
    port_.close();
}

// Only dial characters reach the modem after "ATDT": a number that could carry a command of its
// own stops the exchange before anything is sent; blanks, dashes and brackets are dropped.
bool SerialExchange::checkDialNumbers(QList<QByteArray>& lines)
{
    const auto refuse = [](const QString& number) {
        RefuseDialNumber(number);
        return false;
    };
    if (!DialNumber(mainwin::ModemPhoneNumber))
        return refuse(mainwin::ModemPhoneNumber);
    for (QByteArray& line : lines) {
        const qsizetype at = line.indexOf("ATDT");
        if (!IsModemLine(line) || at < 0)
            continue;
        const QString number = files::FromWindows1252(line.mid(at + 4));
        const auto dial = DialNumber(number);
        if (!dial)
            return refuse(number);
        line = line.left(at + 4) + files::ToWindows1252(*dial);
    }
    return true;
}

void SerialExchange::finish()
{
    answer_.allAnswered = !incomplete_;
    host_.finished();
}

void SerialExchange::waitForLine(bool dial)
{
    if (dial) {
        // The dial is bounded like the other modem lines: three ticks of 60 s without a reply.
        timer_.setEnabled(true);
        while (!FlgConnect && !FlgModemErr && WaitMes && port_.isOpen())
            host_.doEvents();
        if (FlgConnect) {
            timer_.setInterval(0);
            WaitMes = false;
            FlgModem = false;
            answer_.retry = false;
        } else {
            if (FlgModemErr)
                answer_.retry = true;
            FlgModemErr = false;
            port_.close();
        }
    }
    for (;;) {
        if (FlgConnect) {
            FlgHangUp = true;
            FlgConnect = false;
            return;
        }
        if (FlgModemErr) {
            answer_.retry = true;
            FlgModemErr = false;
            port_.close();
            return;
        }
        if (!WaitMes || !port_.isOpen())
            return;
        host_.doEvents();
    }
}

void SerialExchange::MCP()
{
    try {
        QList<QByteArray> lines = commandLines();
        if (mainwin::ModemMode && !checkDialNumbers(lines)) {
            incomplete_ = true;
            Stop();
            finish();
            return;
        }
        for (const QByteArray& line : lines) {
            FlgModem = IsModemLine(line);
            if (FlgModem)
                timer_.setInterval(kModemInterval);
            WaitMes = true;
            lineAnswered_ = false;
            WriteToSerial(line);
            if (!FlgModem)
                timer_.setInterval(kDataInterval);
            waitForLine(FlgModem && line.contains("ATDT"));
            if (!lineAnswered_)
                incomplete_ = true;
            if (answer_.retry)
                break;
        }
        endOfLines();
    } catch (const std::exception&) {
        incomplete_ = true;
        Stop();
    }
    finish();
}

void SerialExchange::endOfLines()
{
    if (!FlgHangUp)
        return;
    port_.write(kHangUp);
    port_.setDtrRts(false);
    port_.close();
    if (answer_.retry) {
        host_.pause(300);
        if (port_.open(config_.portSettings()))
            port_.setDtrRts(true);
    }
}

}  // namespace talvero::transfer
