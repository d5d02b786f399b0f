#pragma once
#include <QString>
#include <cstdint>

namespace talvero::common {

// Appends one line to LOG.APP in the program folder: "dd-mm-yyyy hh:mm:ss ", then the text as it
// stands (it may be empty or hold line breaks). A log that cannot be written is passed over.
void WriteLogApp(const QString& text);
// WriteLogApp for a text that holds bytes of a scale's answer: its control characters and line
// breaks are written escaped, so one event stays one log line.
void WriteAnswerLog(const QString& text);
// The answer log's line of a reading that ended: "ERRORE LETTURA RISPOSTA BILANCE: <what> - <why>".
void WriteAnswerReadError(const QString& what, const QString& why);
// A command's line of the transfer log ("COMANDO <n>: <what>"): a row sent in a corrected form,
// or a builder that stopped without a box.
void LogBadRow(int16_t command, const QString& what);
// While the setting server_log is 2 or more, appends "yyyy-mm-dd hh:mm:ss " and the text to
// UPDATELOTTI.LOG in the program folder. The text "INIT_FILE" writes nothing unless the log has
// reached 2097152 bytes: then the log becomes UPDATELOTTI.0.LOG (replacing the older one) and the
// new log starts with "Log file initizialized", which the caller's text then holds. A log that
// cannot be moved or written is passed over.
void WriteUpdateLottiLog(QString& text);
// While the setting server_log is 2 or more, copies the file beside itself with ".UPDATELOTTI"
// appended, replacing an earlier copy; otherwise does nothing. A failed copy raises error 53 (the
// file is missing) or 75 (the copy cannot be written) to the caller.
void CopyForUpdateLotti(const QString& path);

}  // namespace talvero::common
