#include "platform/files/TransferLog.h"

#include "platform/basic/BasicError.h"
#include "platform/clock/Clock.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TextFile.h"

#include <QFile>
#include <QFileInfo>

namespace talvero::files {

QString TransferLogLine(const QDateTime& when, const QString& text)
{
    return when.toString(QStringLiteral("dd-MM-yyyy HH:mm:ss ")) + text;
}

QString EscapedLogText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool control = u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029;
        if (!control)
            out += c;
        else
            out += QStringLiteral("\\x") + QString::number(u, 16).toUpper().rightJustified(u > 0xFF ? 4 : 2, u'0');
    }
    return out;
}

void AppendTransferLog(const QString& text)
{
    try {
        AppendLine(ProgramFile(QStringLiteral("LOG.APP")), TransferLogLine(clock::Now(), text));
    } catch (const basic::BasicError&) {}
}

namespace {
QString logPath() { return ProgramFile(QStringLiteral("LOG.APP")); }
}  // namespace

qint64 TransferLogSize()
{
    const QFileInfo log(logPath());
    return log.exists() ? log.size() : 0;
}

void RestartTransferLog(qint64 keepFrom)
{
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
