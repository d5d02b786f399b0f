#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace talvero::scalesim {

// The far end of a W6 serial line, byte by byte: framed data lines (STX, line, ETX, check) are
// answered with the text network's records, one frame at a time, each after the ACK of the one
// before; the last frame of an answer begins with "1". Modem lines (ending CR) get the modem's
// replies. A frame whose check character is wrong gets a NAK. Every line received is appended to
// seriale.log of the folder. Settings from scalesim.ini:
//
//   [Seriale]
//   RigheRisposte=     only the first n data lines are answered (a frame equal to the first one
//                      received starts the command file again); empty: all
//   Composizione=CONNECT 9600   the modem's reply to "ATDT"; NESSUNA: no reply at all
//   [Guasti]
//   NessunaRisposta=1  no data line is answered
class SerialPeer final {
public:
    SerialPeer(const QString& folder, std::function<void(const QByteArray&)> send);
    void receive(const QByteArray& bytes);

private:
    void dataLine(const QByteArray& line);
    void modemLine(const QByteArray& line);
    void log(const QByteArray& line) const;

    QString folder_;
    std::function<void(const QByteArray&)> send_;
    QByteArray buffer_;
    QList<QByteArray> pending_;
    QByteArray first_;
    int answered_ = 0;
};

// Runs the peer on a new pseudo-terminal: prints the terminal's device on the first line of
// standard output (and writes it to scalesim.tty) and serves it until standard input ends.
int RunSerialNetwork(const QString& folder);

}  // namespace talvero::scalesim
