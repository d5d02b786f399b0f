#pragma once
#include <QString>

namespace talvero::files {

// The program folder (the folder of TALVERO.INI, logs and markers): TALVERO_HOME when set,
// else the executable's folder. No trailing separator.
QString ProgramFolder();
// A file in the program folder.
QString ProgramFile(const QString& name);

}  // namespace talvero::files
