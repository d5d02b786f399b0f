#include "records/BadRows.h"

#include "platform/files/TransferLog.h"

#include <cstdio>

namespace talvero::records {

void LogBadRow(int16_t command, const QString& what)
{
    // Standard error too: the network run starts LOG.APP anew before it reads the answers.
    const QString line = QStringLiteral("COMANDO %1: %2").arg(command).arg(what);
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    files::AppendTransferLog(line);
}

}  // namespace talvero::records
