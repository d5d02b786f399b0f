#pragma once
#include "platform/serial/SerialPort.h"

#include <QSerialPort>
#include <QTimer>

namespace talvero::serial {

// The serial line over Qt SerialPort. Events come from the Qt port while the event loop runs.
class QtSerialPort final : public SerialPort {
public:
    QtSerialPort();
    ~QtSerialPort() override;
    QtSerialPort(const QtSerialPort&) = delete;
    QtSerialPort& operator=(const QtSerialPort&) = delete;

    bool open(const PortSettings& settings) override;
    void close() override;
    bool isOpen() const override { return port_.isOpen(); }
    bool write(const QByteArray& bytes) override;
    qint64 bytesAvailable() const override { return port_.isOpen() ? port_.bytesAvailable() : 0; }
    QByteArray read(qint64 maxBytes) override { return port_.isOpen() ? port_.read(maxBytes) : QByteArray(); }
    void setDtrRts(bool on) override;

    // The parity of a settings text; NoParity for a text it does not know.
    static QSerialPort::Parity ParityOf(const QString& text);

private:
    // While the port sets itself up or looks at its signals, Qt's errors (a pseudo-terminal has
    // no modem signals) are not the line's failures.
    struct Probe {
        explicit Probe(bool& on) : on_(on), was_(on) { on_ = true; }
        ~Probe() { on_ = was_; }
        Probe(const Probe&) = delete;
        Probe& operator=(const Probe&) = delete;
        bool& on_;
        bool was_;
    };
    void checkCts();
    bool probing_ = false;
    QSerialPort::SerialPortError told_ = QSerialPort::NoError;
    QSerialPort port_;
    QTimer ctsWatch_;
    bool cts_ = false;
};

}  // namespace talvero::serial
