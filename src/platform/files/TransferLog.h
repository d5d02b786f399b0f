#pragma once
#include <QDateTime>
#include <QString>

namespace talvero::files {

// A line of the transfer log LOG.APP: "dd-mm-yyyy hh:mm:ss " and the text, unchanged (it may be
// empty or hold line breaks of its own).
QString TransferLogLine(const QDateTime& when, const QString& text);
// Appends one line, stamped with the clock's now, to LOG.APP in the program folder (created when
// missing). A log that cannot be written is passed over: logging never stops the work.
void AppendTransferLog(const QString& text);

}  // namespace talvero::files
