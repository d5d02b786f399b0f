#include "platform/files/TransferLog.h"

#include "platform/basic/BasicError.h"
#include "platform/clock/Clock.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TextFile.h"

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

}  // namespace talvero::files
