#pragma once
#include "platform/serial/SerialPort.h"
#include "transfer/serial/LinkTimer.h"
#include "transfer/serial/SerialLinkTry.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace talvero::transfer {

// What the serial link shows and how its waits let the program run: the window implements it,
// a run without a window shows nothing.
class SerialLinkHost {
public:
    virtual ~SerialLinkHost() = default;
    // Lets pending events run (the port's and the timer's included); called in every wait.
    virtual void doEvents() = 0;
    // Waits `ms` milliseconds, letting events run.
    virtual void pause(int ms) = 0;
    // Value field `index` (0 port ... 9 try number).
    virtual void showValue(int, const QString&) {}
    virtual void clearTrace() {}
    virtual void addTrace(const QString&) {}
    // The exchange is over: the window closes.
    virtual void finished() {}
};

// The port settings of the line in use: the six W6 keys of the first or second line (the modem's
// port in modem mode), turned from option indexes into texts.
struct LinkConfig {
    QString port, speed, parity, dataBits, stopBits, timeOut;
    serial::PortSettings portSettings() const;
};

// One showing of the serial scale link: sends every line of the work folder's CMD.TXT, framed,
// appends each answer frame to RCMD.TXT and acknowledges it; in modem mode the first lines dial
// and the end hangs up. It serves the line and try it is given; its outcome is answer().
class SerialExchange final {
public:
    SerialExchange(serial::SerialPort& port, LinkTimer& timer, SerialLinkHost& host, const SerialLinkTry& request);
    SerialExchange(const SerialExchange&) = delete;
    SerialExchange& operator=(const SerialExchange&) = delete;

    // The window's activation: settings, value fields, then Start.
    void Activate();
    // "&Send/Receive": opens the line and runs the command file.
    void Start();
    // "&Esci", the CTS event and the error path: stops waiting and closes the line.
    void Stop();

    bool OpenConfig();
    void ClearMask();
    void WriteToSerial(const QByteArray& text);
    bool ReceiveChar();
    void FlushCOM();
    void MCP();
    void Timer1Tick();
    void CtsChanged();

    const LinkConfig& config() const { return config_; }
    bool allAnswered() const { return !incomplete_; }
    // The outcome for the network run; allAnswered is set when the exchange ends.
    const SerialLinkAnswer& answer() const { return answer_; }

private:
    void waitForLine(bool dial);
    void modemReply();
    void endOfLines();
    bool checkDialNumbers(QList<QByteArray>& lines);
    void finish();
    void trace(const QString& text);
    void addSent(qsizetype count);
    QString stamp() const;

    serial::SerialPort& port_;
    LinkTimer& timer_;
    SerialLinkHost& host_;
    SerialLinkTry request_;
    LinkConfig config_;
    SerialLinkAnswer answer_;

    QByteArray RSTRING;
    bool GMonitor = false;
    bool WaitMes = false;
    int16_t TimCnt = 0;
    bool FlgModem = false;
    bool FlgConnect = false;
    bool FlgModemErr = false;
    bool FlgHangUp = false;
    bool FlgEnd = false;
    bool receiving_ = false;  // the receive threshold: 1 while a reception is expected
    bool lineAnswered_ = false;
    bool unknownReply_ = false;  // the current modem line got a reply the exchange does not know
    int lineTimeOut_ = 0;        // the line's receive time-out, ms
    bool incomplete_ = false;
    qint64 sent_ = 0;
    qint64 received_ = 0;
};

}  // namespace talvero::transfer
