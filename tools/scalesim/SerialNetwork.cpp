/*
 * Plays the far end of a serial line: bytes from the pseudo-terminal collect in a buffer, which is
 * cut into acknowledgements, framed data lines and modem lines. A data line goes through
 * AnswerTextRecords, and its answers queue in pending_, sent one frame per ACK. The peer keeps its
 * place between calls, so bytes may arrive in pieces of any size. RunSerialNetwork supplies the
 * terminal and the poll loop, and passes the peer a function that writes to the master side.
 */
#include "SerialNetwork.h"

#include "ScaleMemory.h"
#include "SimConfig.h"
#include "TextNetwork.h"

#include "platform/files/Windows1252.h"
#include "platform/inifile/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace talvero::scalesim {

namespace {
constexpr char STX = 2, ETX = 3, ACK = 6, NAK = 21;

// XOR of the line's bytes and the closing ETX, with STX left out. For "AB": 0x41 ^ 0x42 = 0x03,
// and ^ 0x03 gives 0x00, so the frame is 02 41 42 03 00.
char checkOf(const QByteArray& line)
{
    unsigned char x = 0;
    for (const char c : line)
        x ^= static_cast<unsigned char>(c);
    return static_cast<char>(x ^ ETX);
}

QByteArray frame(const QByteArray& text) { return QByteArray(1, STX) + text + ETX + checkOf(text); }

QString setting(const QString& folder, const char* section, const char* key, const QString& fallback)
{
    return inifile::readValue(QDir(folder).filePath(QStringLiteral("scalesim.ini")), QString::fromLatin1(section),
                              QString::fromLatin1(key))
        .value_or(fallback);
}
}  // namespace

SerialPeer::SerialPeer(const QString& folder, std::function<void(const QByteArray&)> send)
    : folder_(folder), send_(std::move(send))
{}

void SerialPeer::log(const QByteArray& line) const
{
    QFile file(QDir(folder_).filePath(QStringLiteral("seriale.log")));
    if (file.open(QIODevice::Append))
        file.write(line + "\r\n");
}

// Takes one complete unit off the front of the buffer per turn. An incomplete one stays there, and
// the next call goes on from it.
void SerialPeer::receive(const QByteArray& bytes)
{
    buffer_ += bytes;
    for (;;) {
        while (buffer_.startsWith('\n'))  // the end of a modem line's CR LF
            buffer_.remove(0, 1);
        if (buffer_.isEmpty())
            return;
        if (buffer_[0] == ACK) {
            buffer_.remove(0, 1);
            // An ACK with nothing pending, such as the one after the last frame, is simply
            // consumed.
            if (!pending_.isEmpty())
                send_(frame(pending_.takeFirst()));
            continue;
        }
        if (buffer_[0] == STX) {
            const qsizetype end = buffer_.indexOf(ETX);
            // The check character follows ETX, so finding ETX is not enough: its successor must
            // have arrived too.
            if (end < 0 || end + 1 >= buffer_.size())
                return;  // the rest of the frame is still on its way
            // For STX A B ETX check, end is 3: the line is the 2 bytes from index 1, and end + 2 =
            // 5 bytes leave the buffer.
            const QByteArray line = buffer_.mid(1, end - 1);
            const char check = buffer_[end + 1];
            buffer_.remove(0, end + 2);
            if (check != checkOf(line))
                send_(QByteArray(1, NAK));
            else
                dataLine(line);
            continue;
        }
        const qsizetype cr = buffer_.indexOf('\r');
        if (cr < 0)
            return;
        const QByteArray line = buffer_.left(cr);
        buffer_.remove(0, cr + 1);
        modemLine(line);
    }
}

void SerialPeer::dataLine(const QByteArray& line)
{
    log(line);
    // With RigheRisposte=2, lines A and B are answered and C is not; a second A sets the count
    // back to 0 and is answered again.
    if (first_.isEmpty() || line == first_) {
        first_ = line;
        answered_ = 0;
    }
    // Read afresh for every line, so an edited scalesim.ini takes effect without a restart.
    SimConfig config = LoadSimConfig(folder_);
    const QString limit = setting(folder_, "Seriale", "RigheRisposte", {});
    if (config.noAnswer || (!limit.isEmpty() && answered_ >= limit.toInt()))
        return;
    ++answered_;
    // Keeps the configured link-error line out of the serial answer; lines for scales marked
    // inactive can still follow a send.
    config.linkErrorIp.clear();
    ScaleMemory memory(folder_);
    QList<QByteArray> answers;
    for (const QString& a : AnswerTextRecords({files::FromWindows1252(line)}, config, memory))
        answers << files::ToWindows1252(a);
    // With no record to return, the line's own 16-character header serves as the answer, so the
    // sender still gets a final frame.
    if (answers.isEmpty())
        answers << line.left(16);
    answers.last()[0] = '1';
    // Replaces any frames of an earlier answer that were still waiting for their ACK.
    pending_ = answers;
    send_(frame(pending_.takeFirst()));
}

void SerialPeer::modemLine(const QByteArray& line)
{
    log(line);
    // Tested before the plain "AT" below, which would match a dial command as well.
    if (line.startsWith("ATDT")) {
        const QString reply = setting(folder_, "Seriale", "Composizione", QStringLiteral("CONNECT 9600"));
        if (reply != QStringLiteral("NESSUNA"))
            send_("\r\n" + files::ToWindows1252(reply) + "\r\n");
    } else if (line.startsWith("AT") || line.startsWith("+++")) {
        send_("\r\nOK\r\n");
    }
}

int RunSerialNetwork(const QString& folder)
{
    int master = -1, slave = -1;
    char name[256] = {};
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty");
    termios raw{};
    tcgetattr(slave, &raw);
    // Raw mode turns off echo, line editing, signal characters and CR/LF translation, so control
    // bytes such as ETX and CR pass unchanged.
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);
    // The slave stays open here too, so the line does not hang up between two openings.
    std::printf("%s\n", name);
    // Output to a pipe is buffered, and the loop below runs on; without the flush a starting
    // program could wait for the name in vain.
    std::fflush(stdout);
    QFile tty(QDir(folder).filePath(QStringLiteral("scalesim.tty")));
    if (tty.open(QIODevice::WriteOnly | QIODevice::Truncate))
        tty.write(QByteArray(name) + "\n");
    tty.close();

    SerialPeer peer(folder, [master](const QByteArray& bytes) {
        qsizetype done = 0;
        // write may take only part of the bytes, so the rest is offered again; an error drops what
        // remains.
        while (done < bytes.size()) {
            const ssize_t n = ::write(master, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
            if (n <= 0)
                return;
            done += n;
        }
    });
    pollfd fds[2] = {{master, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    char chunk[4096];
    for (;;) {
        if (::poll(fds, 2, -1) < 0)
            continue;
        // Input is read only to notice its end and is otherwise discarded. A closed pipe may
        // report POLLHUP without POLLIN, hence both flags.
        if (fds[1].revents & (POLLIN | POLLHUP)) {
            if (::read(STDIN_FILENO, chunk, sizeof chunk) <= 0)
                break;
        }
        if (fds[0].revents & POLLIN) {
            const ssize_t n = ::read(master, chunk, sizeof chunk);
            if (n > 0)
                peer.receive(QByteArray(chunk, n));
        }
    }
    ::close(slave);
    ::close(master);
    return 0;
}

}  // namespace talvero::scalesim
