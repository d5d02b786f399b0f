#pragma once
#include <QString>

namespace talvero::settings {

// TALVERO.INI in the program folder, formed anew at every call (the folder may change in tests).
QString SettingsFilePath();
// The program folder's file of that name, matched without regard to letter case; empty when
// there is none (or it is a folder).
QString FindProgramFile(const QString& name);

}  // namespace talvero::settings
