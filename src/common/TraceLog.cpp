#include "common/TraceLog.h"

#include "platform/basic/BasicError.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Windows1252.h"

#include <QFile>
#include <limits>

namespace talvero::common {

bool LogTraceOn = false;
int16_t LogTraceEvento = 0;
int16_t LogTraceCount = 0;

bool LogTrace(const QString& text)
{
    if (!LogTraceOn)
        return LogTraceOn;
    if (LogTraceCount < std::numeric_limits<int16_t>::max())
        ++LogTraceCount;
    QFile f(files::ProgramFile(QStringLiteral("LOGTRACE.APP")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        throw basic::BasicError(75, QStringLiteral("Path/File access error"));
    QString line = text;
    if (line.isEmpty() && LogTraceEvento == 0)
        line = QStringLiteral("ETICHETTA INSERITA");
    if (!line.isEmpty()) {
        const QByteArray bytes = files::ToWindows1252(line) + "\r\n";
        if (f.write(bytes) != bytes.size())
            throw basic::BasicError(75, QStringLiteral("Path/File access error"));
    }
    return LogTraceOn;
}

}  // namespace talvero::common
