#pragma once
#include <QString>

namespace talvero::common {

// The program folder (the folder of TALVERO.INI): TALVERO_HOME when set, else the executable's.
QString AppPath();
// A path as the settings write it ("C:\IMAGE\", "..\LOCK") made native: on Windows unchanged;
// elsewhere "\" becomes "/" and a leading drive ("C:") stands for the program folder.
QString NativePath(const QString& settingPath);

}  // namespace talvero::common
