#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

namespace talvero::serial {

// How a serial line is opened: the device and the port's settings as the settings dialogs give
// them (speed "9600", parity "N", "ODD", "EVEN", "MARK" or "SPACE", data bits 5 to 8, stop bits
// 1 or 2). A parity text it does not know opens the line without parity. With softwareFlow the
// line honours XON/XOFF from the peer.
struct PortSettings {
    QString device;
    int baudRate = 9600;
    QString parity = QStringLiteral("N");
    int dataBits = 8;
    int stopBits = 1;
    bool softwareFlow = false;
};

// A serial line as the scale link uses it: bytes in and out, the DTR and RTS lines, and the
// events raised by the line (characters arrived, the CTS line changed, the line failed). The Qt
// port implements it for the programs; tests use a fake peer.
class SerialPort {
public:
    virtual ~SerialPort() = default;
    virtual bool open(const PortSettings& settings) = 0;
    // Closes the line once every byte written has left it.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // False when the bytes could not be handed to the line.
    virtual bool write(const QByteArray& bytes) = 0;
    // Characters waiting in the input buffer.
    virtual qint64 bytesAvailable() const = 0;
    virtual QByteArray read(qint64 maxBytes) = 0;
    virtual void setDtrRts(bool on) = 0;

    std::function<void()> onReceived;
    std::function<void()> onCtsChanged;
    // The open line failed while in use (a read or write error, the device gone), with the
    // error's number; not raised by open() or by the port's own signal probes.
    std::function<void(int error)> onError;
};

// The device of COM port `number`: the key "COM<n>" of section "PorteSeriali" of TALVERO.INI when
// it is set, otherwise the platform's own name ("COM<n>" on Windows, /dev/ttyS<n-1> elsewhere).
QString ComPortDevice(int number);

}  // namespace talvero::serial
