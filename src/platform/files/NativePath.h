#pragma once
#include <QString>

namespace talvero::files {

// Turns a path written the Windows way (settings hold "C:\IMAGE\") into a native one. On Windows
// it is unchanged; elsewhere "\" becomes "/" and a leading drive ("C:") stands for the program
// folder, so "C:\IMAGE\" is "<program folder>/IMAGE/".
QString NativePath(const QString& path);

// The full path of the file in `folder` whose name matches `name` regardless of letter case (an
// exact match first); empty when there is none.
QString FindFileNoCase(const QString& folder, const QString& name);
// `path` itself when it exists, else the file of its folder whose name matches regardless of
// letter case, else `path` unchanged (so opening it fails as a missing file).
QString ResolveFileNoCase(const QString& path);

}  // namespace talvero::files
