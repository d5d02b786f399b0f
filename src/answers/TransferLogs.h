#pragma once
#include <QString>

namespace talvero::answers {

// Appends one line to LOG.APP in the program folder: "dd-mm-yyyy hh:mm:ss ", then the text as it
// stands (it may be empty or hold line breaks). A log that cannot be written is passed over.
void WriteLogApp(const QString& text);
// While the setting server_log is 2 or more, copies the file beside itself with ".UPDATELOTTI"
// appended, replacing an earlier copy; otherwise does nothing. A failed copy raises error 53 (the
// file is missing) or 75 (the copy cannot be written) to the caller.
void CopyForUpdateLotti(const QString& path);

}  // namespace talvero::answers
