#pragma once
#include <QDateTime>
#include <QString>

namespace talvero::files {

// A line of the transfer log LOG.APP: "dd-mm-yyyy hh:mm:ss " and the text, unchanged (it may be
// empty or hold line breaks of its own).
QString TransferLogLine(const QDateTime& when, const QString& text);
// The text with each control character (NUL, CR, LF, tab, ...) and line separator written as
// "\xHH" (four digits above FF), so that text from outside stays on its one log line.
QString EscapedLogText(const QString& text);
// Appends one line, stamped with the clock's now, to LOG.APP in the program folder (created when
// missing). A log that cannot be written is passed over: logging never stops the work. The file
// stays open for the next line; a LOG.APP deleted or replaced meanwhile is opened anew.
void AppendTransferLog(const QString& text);
// The same for a text from outside, written as EscapedLogText gives it.
void AppendEscapedTransferLog(const QString& text);
// Lets go of LOG.APP (before it is deleted or moved: an open file cannot be, on Windows).
void CloseTransferLog();
// The size of LOG.APP in bytes; 0 when it is missing.
qint64 TransferLogSize();
// Deletes LOG.APP but for what was written after it held `keepFrom` bytes, which starts the new
// log; a log shorter than that was started anew meanwhile and is kept whole. A negative
// `keepFrom` keeps nothing.
void RestartTransferLog(qint64 keepFrom);

}  // namespace talvero::files
