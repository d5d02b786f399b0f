#include "platform/serial/forms/QtSerialPort.h"

namespace talvero::serial {

QtSerialPort::QtSerialPort()
{
    QObject::connect(&port_, &QSerialPort::readyRead, [this] {
        told_ = QSerialPort::NoError;
        if (onReceived)
            onReceived();
    });
    // A failed line (a device gone) fails again at every turn of the event loop: each failure is
    // told once, until the line reads again or is opened again.
    QObject::connect(&port_, &QSerialPort::errorOccurred, [this](QSerialPort::SerialPortError error) {
        if (error == QSerialPort::NoError || probing_ || error == told_)
            return;
        told_ = error;
        if (onError)
            onError(int(error));
    });
    // Qt raises no event of its own for the CTS line: it is looked at while the line is open.
    ctsWatch_.setInterval(100);
    QObject::connect(&ctsWatch_, &QTimer::timeout, [this] { checkCts(); });
}

QtSerialPort::~QtSerialPort() { close(); }

QSerialPort::Parity QtSerialPort::ParityOf(const QString& text)
{
    if (text == QStringLiteral("ODD"))
        return QSerialPort::OddParity;
    if (text == QStringLiteral("EVEN"))
        return QSerialPort::EvenParity;
    if (text == QStringLiteral("MARK"))
        return QSerialPort::MarkParity;
    if (text == QStringLiteral("SPACE"))
        return QSerialPort::SpaceParity;
    return QSerialPort::NoParity;
}

bool QtSerialPort::open(const PortSettings& s)
{
    close();
    const Probe probe(probing_);  // a failed open is told by the result
    told_ = QSerialPort::NoError;
    port_.setPortName(s.device);
    if (!port_.open(QIODevice::ReadWrite))
        return false;
    // A line that refuses a setting (a pseudo-terminal has no real speed) keeps its own.
    port_.setBaudRate(s.baudRate);
    port_.setParity(ParityOf(s.parity));
    port_.setDataBits(s.dataBits >= 5 && s.dataBits <= 8 ? static_cast<QSerialPort::DataBits>(s.dataBits)
                                                         : QSerialPort::Data8);
    port_.setStopBits(s.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    port_.setFlowControl(s.softwareFlow ? QSerialPort::SoftwareControl : QSerialPort::NoFlowControl);
    port_.clearError();
    cts_ = port_.pinoutSignals().testFlag(QSerialPort::ClearToSendSignal);
    port_.clearError();
    ctsWatch_.start();
    return true;
}

void QtSerialPort::close()
{
    ctsWatch_.stop();
    if (!port_.isOpen())
        return;
    const Probe probe(probing_);  // a line that fails now is being let go anyway
    // Every byte handed to the line reaches the peer before the line closes (a printer that
    // holds the line with XOFF gets a few seconds).
    while (port_.bytesToWrite() > 0 && port_.waitForBytesWritten(3000)) {
    }
    port_.close();
}

bool QtSerialPort::write(const QByteArray& bytes)
{
    if (!port_.isOpen() || port_.write(bytes) != bytes.size())
        return false;
    port_.flush();
    return true;
}

void QtSerialPort::setDtrRts(bool on)
{
    if (!port_.isOpen())
        return;
    const Probe probe(probing_);
    port_.setDataTerminalReady(on);
    port_.setRequestToSend(on);
    port_.clearError();
}

void QtSerialPort::checkCts()
{
    if (!port_.isOpen())
        return;
    const Probe probe(probing_);
    const bool cts = port_.pinoutSignals().testFlag(QSerialPort::ClearToSendSignal);
    port_.clearError();  // a line without modem signals (a pseudo-terminal) cannot tell
    if (cts != cts_) {
        cts_ = cts;
        if (onCtsChanged)
            onCtsChanged();
    }
}

}  // namespace talvero::serial
