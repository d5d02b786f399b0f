#pragma once
#include <QString>

namespace talvero::importer {

// "/SQL": every non-blank line of SCRIPT.SQL in the program folder is one statement, run as
// written; SCRIPT.LOG (replaced) gets the line, a blank and "OK" or the error's description per
// statement. False when a file could not be opened, read or written.
bool ExecSQL();

// Runs one statement on the shared connection: "OK", or the error's description.
QString ExecSQLDirect(const QString& sql);

}  // namespace talvero::importer
