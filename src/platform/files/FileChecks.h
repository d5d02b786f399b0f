#pragma once
#include <QString>

namespace talvero::files {

// True when the path names an existing entry that is not a folder; false when it is missing, is a
// folder, or cannot be looked at. Never raises. The path may be written the Windows way.
bool FileExists(const QString& path);
// True when the path names an existing folder; false otherwise. Never raises.
bool IsDirectory(const QString& path);

}  // namespace talvero::files
