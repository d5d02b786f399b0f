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
