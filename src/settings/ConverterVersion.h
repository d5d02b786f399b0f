#pragma once
#include <QString>
#include <cstdint>

namespace talvero::settings {

// The lowest accepted version number of the Norva converter (4.7.0).
inline constexpr int32_t kMinW6ToNorvaVersion = 47000;

// A program file's version as one number: major x 10000 + minor x 1000 + revision (the build
// part is not used), so 4.7.0.0 gives 47000; 0 for a file without version information.
int32_t GetFileVersionNumber(const QString& path);

// With the Norva network switched on, warns when its converter W6TONORVA.EXE in NorvaPercorso is
// older than 4.7.0 and switches the network off in memory (the file keeps the user's choice).
void CheckW6ToNorvaVersion();

}  // namespace talvero::settings
