#include "settings/SettingsFile.h"

#include "platform/files/NativePath.h"
#include "platform/files/ProgramFolder.h"

namespace talvero::settings {

QString SettingsFilePath() { return files::ProgramFile(QStringLiteral("TALVERO.INI")); }

QString FindProgramFile(const QString& name) { return files::FindFileNoCase(files::ProgramFolder(), name); }

}  // namespace talvero::settings
