#include "platform/files/TransferLog.h"

#include "platform/basic/BasicError.h"
#include "platform/clock/Clock.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace talvero::files {

QString TransferLogLine(const QDateTime& when, const QString& text)
{
    return when.toString(QStringLiteral("dd-MM-yyyy HH:mm:ss ")) + text;
}

namespace {
bool isLogControl(char16_t u) { return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029; }
}  // namespace

QString EscapedLogText(const QString& text)
{
    // Most lines hold no control character: they go out as they are, without a copy.
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return isLogControl(c.unicode()); }))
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
        if (!holds(path)) {
            close();
            file_.setFileName(path);
            if (!file_.open(QIODevice::WriteOnly | QIODevice::Append))
                return;
            path_ = path;
            encoded_ = QFile::encodeName(path);
            remember();
        }
        if (file_.write(bytes) != bytes.size() || !file_.flush())
            close();
    }
    void close()
    {
        file_.close();
        path_.clear();
    }

private:
#ifdef Q_OS_UNIX
    bool holds(const QString& path) const
    {
        struct stat now {};
        return file_.isOpen() && path == path_ && ::stat(encoded_.constData(), &now) == 0
            && now.st_dev == device_ && now.st_ino == inode_;
    }
    void remember()
    {
        struct stat held {};
        if (::fstat(file_.handle(), &held) == 0) {
            device_ = held.st_dev;
            inode_ = held.st_ino;
        }
    }
    dev_t device_ = 0;
    ino_t inode_ = 0;
#else
    // An open file cannot be deleted here: the ones who delete it close it first.
    bool holds(const QString& path) const { return file_.isOpen() && path == path_ && QFile::exists(path); }
    void remember() {}
#endif
    QFile file_;
    QString path_;
    QByteArray encoded_;  // path_ as the system names it
};

HeldLog& heldLog()
{
    static HeldLog log;
    return log;
}

// "Now" of the system clock without asking for the time zone each line: its offset is read once
// and again at each quarter hour, the boundaries on which zones change their offset.
QDateTime stampNow()
{
    static qint64 quarter = -1;
    static int offset = 0;
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    if (ms / 900000 != quarter) {
        quarter = ms / 900000;
        offset = QDateTime::currentDateTime().offsetFromUtc();
    }
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms + offset * qint64(1000), Qt::UTC);
    return QDateTime(local.date(), QTime(local.time().hour(), local.time().minute(), local.time().second()),
                     Qt::UTC);
}

// The stamp's text of the last line, made again only when the second (or the offset) changes.
QString stampText(const QDateTime& when)
{
    static qint64 ms = 0;
    static int offset = 0;
    static QString text;
    if (text.isEmpty() || when.toMSecsSinceEpoch() != ms || when.offsetFromUtc() != offset) {
        ms = when.toMSecsSinceEpoch();
        offset = when.offsetFromUtc();
        text = TransferLogLine(when, QString());
    }
    return text;
}

}  // namespace

void AppendTransferLog(const QString& text)
{
    const QDateTime when = clock::UsesSystemClock() ? stampNow() : clock::Now();
    heldLog().append(logPath(), ToWindows1252(stampText(when) + text) + "\r\n");
}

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
