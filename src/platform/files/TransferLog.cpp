#include "platform/files/TransferLog.h"

#include "platform/basic/BasicError.h"
#include "platform/clock/Clock.h"
#include "platform/files/OpenFileWatch.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace talvero::files {

QString TransferLogLine(const QDateTime& when, const QString& text)
{
    return when.toString(QStringLiteral("dd-MM-yyyy HH:mm:ss ")) + text;
}

namespace {
bool isLogControl(char16_t u) { return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029; }

// Four characters at a time while all four are printable ASCII (most of a line), the others one
// by one: a lane below 0x80 is at least 0x20 when adding 0x60 sets its bit 7, and 0x7F when adding
// 1 does, without a carry into the next lane.
bool hasLogControl(QStringView text)
{
    constexpr uint64_t above = 0xFF80FF80FF80FF80ull, bit7 = 0x0080008000800080ull;
    const char16_t* c = text.utf16();
    qsizetype n = text.size();
    for (; n >= 4; c += 4, n -= 4) {
        uint64_t word;
        std::memcpy(&word, c, sizeof word);
        if ((word & above) == 0 && ((word + 0x0060006000600060ull) & bit7) == bit7
            && ((word + 0x0001000100010001ull) & bit7) == 0)
            continue;
        if (isLogControl(c[0]) || isLogControl(c[1]) || isLogControl(c[2]) || isLogControl(c[3]))
            return true;
    }
    return std::any_of(c, c + n, isLogControl);
}
}  // namespace

QString EscapedLogText(const QString& text)
{
    // Most lines hold no control character: they go out as they are, without a copy.
    if (!hasLogControl(text))
        return text;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!isLogControl(u))
            out += c;
        else
            out += QStringLiteral("\\x") + QString::number(u, 16).toUpper().rightJustified(u > 0xFF ? 4 : 2, u'0');
    }
    return out;
}

namespace {

// Asked for at every line: made again only when the program folder changes.
const QString& logPath()
{
    thread_local QString home, path;
    if (const QString now = ProgramFolder(); path.isEmpty() || now != home) {
        home = now;
        path = ProgramFile(QStringLiteral("LOG.APP"));
    }
    return path;
}

// LOG.APP kept open from line to line, each line handed to the system as it is written (a killed
// program loses nothing it logged). Opened again when the program folder changes or the file it
// holds is no longer LOG.APP (deleted or replaced by another program or station).
class HeldLog final {
public:
    void append(const QString& path, const QByteArray& bytes)
    {
        if (!file_.isOpen() || path != path_ || !watch_.stillThere()) {
            close();
            file_.setFileName(path);
            if (!file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
                return;
            path_ = path;
            watch_.start(file_.handle(), path);
        }
        if (file_.write(bytes) != bytes.size() || !file_.flush())
            close();
    }
    void close()
    {
        watch_.stop();
        file_.close();
        path_.clear();
    }

private:
    QFile file_;
    QString path_;
    OpenFileWatch watch_;
};

HeldLog& heldLog()
{
    static HeldLog log;
    return log;
}

// The second of the system clock's local time, without asking for the time zone each line: its
// offset is read once and again at each quarter hour, the boundaries on which zones change it.
qint64 localSecondNow()
{
    static qint64 quarter = -1;
    static int offset = 0;
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    if (ms / 900000 != quarter) {
        quarter = ms / 900000;
        offset = QDateTime::currentDateTime().offsetFromUtc();
    }
    return (ms + offset * qint64(1000)) / 1000;
}

// The stamp of a line in the log's bytes, made again only when its second (or the clock) changes.
const QByteArray& stampBytes()
{
    static QByteArray bytes;
    static bool fromSystem = false;
    static qint64 stamped = 0;
    static int offset = 0;
    if (clock::UsesSystemClock()) {
        if (const qint64 second = localSecondNow(); bytes.isEmpty() || !fromSystem || second != stamped) {
            fromSystem = true;
            stamped = second;
            bytes = ToWindows1252(TransferLogLine(QDateTime::fromSecsSinceEpoch(second, Qt::UTC), QString()));
        }
        return bytes;
    }
    const QDateTime when = clock::Now();
    if (bytes.isEmpty() || fromSystem || when.toMSecsSinceEpoch() != stamped || when.offsetFromUtc() != offset) {
        fromSystem = false;
        stamped = when.toMSecsSinceEpoch();
        offset = when.offsetFromUtc();
        bytes = ToWindows1252(TransferLogLine(when, QString()));
    }
    return bytes;
}

// The line's bytes made in one buffer kept from line to line, and handed to the system at once.
void appendLine(const QString& text, bool escaped)
{
    static QByteArray line;
    line.resize(0);
    line += stampBytes();
    AppendWindows1252(line, escaped ? EscapedLogText(text) : text);
    line += "\r\n";
    heldLog().append(logPath(), line);
}

}  // namespace

void AppendTransferLog(const QString& text) { appendLine(text, false); }

void AppendEscapedTransferLog(const QString& text) { appendLine(text, true); }

void CloseTransferLog() { heldLog().close(); }

qint64 TransferLogSize()
{
    const QFileInfo log(logPath());
    return log.exists() ? log.size() : 0;
}

void RestartTransferLog(qint64 keepFrom)
{
    CloseTransferLog();
    const QString path = logPath();
    QByteArray kept;
    if (QFile log(path); keepFrom >= 0 && log.open(QIODevice::ReadOnly)) {
        if (log.size() >= keepFrom)
            log.seek(keepFrom);
        kept = log.readAll();
    }
    QFile::remove(path);
    if (kept.isEmpty())
        return;
    if (QFile log(path); log.open(QIODevice::WriteOnly))
        log.write(kept);
}

}  // namespace talvero::files
