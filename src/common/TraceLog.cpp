#include "common/TraceLog.h"

#include "platform/files/ProgramFolder.h"
#include "platform/files/TextFile.h"

#include <limits>

namespace talvero::common {

bool LogTrace(const QString& text)
{
    if (!LogTraceOn)
        return LogTraceOn;
    if (LogTraceCount < std::numeric_limits<int16_t>::max())
        ++LogTraceCount;
    QStringList lines;
    if (!text.isEmpty())
        lines << text;
    else if (LogTraceEvento == 0)
        lines << QStringLiteral("ETICHETTA INSERITA");
    // Opened for appending even with nothing to write, so the file exists afterwards.
    files::AppendLines(files::ProgramFile(QStringLiteral("LOGTRACE.APP")), lines);
    return LogTraceOn;
}

}  // namespace talvero::common
