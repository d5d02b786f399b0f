#pragma once
#include "platform/serial/SerialPort.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "transfer/serial/LinkTimer.h"
#include "transfer/serial/SerialExchange.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

namespace talvero::test {

// The settings as at program start, with the work folder and the first W6
// line on COM1 at the default options (9600, N, 8, 1, time-out 10 s).
inline void UseFirstSerialLine(const QString& workFolder)
{
    auto& s = settings::setup();
    s = settings::Setup{};
    s.CartellaLavoro = workFolder;
    s.TovaW6_1ComPort = QStringLiteral("1");
    s.TovaW6_1BaudRate = QStringLiteral("5");
    s.TovaW6_1Parity = QStringLiteral("0");
    s.TovaW6_1BitsPerByte = QStringLiteral("3");
    s.TovaW6_1StopBit = QStringLiteral("0");
    s.TovaW6_1ReceiveTimeOut = QStringLiteral("10");
    mainwin::ResetRunMode();
}

// A timer on a clock the test moves: it ticks when the clock passes its next tick.
class FakeTimer final : public transfer::LinkTimer {
public:
    explicit FakeTimer(const qint64& now) : now_(now) {}
    void setInterval(int ms) override
    {
        interval = ms;
        restart();
    }
    void setEnabled(bool on) override
    {
        if (on != enabled) {
            enabled = on;
            restart();
        }
    }
    // Runs the ticks that are due.
    void advance()
    {
        while (due_ >= 0 && due_ <= now_) {
            due_ += interval;
            if (onTick)
                onTick();
        }
    }
    int interval = 0;
    bool enabled = true;

private:
    void restart() { due_ = enabled && interval > 0 ? now_ + interval : -1; }
    const qint64& now_;
    qint64 due_ = -1;
};

// The far end of the line: the test says what it answers to each thing the link writes. What it
// queues arrives one piece per event-loop turn.
class FakeLine final : public serial::SerialPort {
public:
    using Answer = std::function<QList<QByteArray>(const QByteArray& written)>;

    bool open(const serial::PortSettings& s) override
    {
        opened << s.device;
        isOpen_ = true;
        return true;
    }
    void close() override { isOpen_ = false; }
    bool isOpen() const override { return isOpen_; }
    bool write(const QByteArray& bytes) override
    {
        if (!isOpen_)
            return false;
        writes << bytes;
        if (answer)
            for (const QByteArray& piece : answer(bytes)) {
                incoming.push_back(piece);
                if (deliverOnEventLoop)
                    QTimer::singleShot(0, [this] { deliver(); });
            }
        return true;
    }
    qint64 bytesAvailable() const override { return buffer.size(); }
    QByteArray read(qint64 maxBytes) override
    {
        const QByteArray out = buffer.left(maxBytes);
        buffer.remove(0, out.size());
        return out;
    }
    void setDtrRts(bool on) override { dtrRts << on; }

    // One event-loop turn of the line: the next queued piece arrives.
    void deliver()
    {
        if (incoming.empty() || !isOpen_)
            return;
        buffer += incoming.front();
        incoming.pop_front();
        if (onReceived)
            onReceived();
    }

    Answer answer;
    bool deliverOnEventLoop = false;  // a window test: the pieces arrive as the event loop runs
    std::deque<QByteArray> incoming;
    QByteArray buffer;
    QList<QByteArray> writes;
    QStringList opened;
    QList<bool> dtrRts;
    bool isOpen_ = false;
};

// The window's part: each event-loop turn moves the clock 100 ms, delivers what the line sent
// and runs the due ticks. `onTurn` lets a test press a button on a given turn.
class FakeHost final : public transfer::SerialLinkHost {
public:
    FakeHost(FakeLine& line, FakeTimer& timer, qint64& now) : line_(line), timer_(timer), now_(now) {}
    void doEvents() override
    {
        ++turns;
        if (onTurn)
            onTurn(turns);
        now_ += 100;
        line_.deliver();
        timer_.advance();
    }
    void pause(int ms) override { now_ += ms; }
    void showValue(int index, const QString& text) override { values[index] = text; }
    void addTrace(const QString& text) override { traces << text; }
    void finished() override { ++closed; }

    std::function<void(int)> onTurn;
    QMap<int, QString> values;
    QStringList traces;
    int turns = 0;
    int closed = 0;

private:
    FakeLine& line_;
    FakeTimer& timer_;
    qint64& now_;
};

}  // namespace talvero::test
