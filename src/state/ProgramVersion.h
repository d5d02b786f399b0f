#pragma once
#include <QString>
#include <cstdint>

namespace talvero::mainwin {

// The program's database version as text: the major and minor numbers followed by the revision
// as three digits (4, 2, 2 gives "42002").
QString MakeVersioneProgramma(int major, int minor, int revision);

// The program-wide version text the schema upgrade compares with the stored schema version and
// stores at its end. It holds the build's version from the start, so every caller of the upgrade
// (the main window's load step, the set-up program) sees the same value.
QString& VersioneProgramma();

// Back to the build's version.
void ResetVersioneProgramma();

}  // namespace talvero::mainwin

namespace talvero::db::upgrade {

// The stored schema version as read at the end of the last UpgradeDatabase (its writer); the
// answer interpreter chooses its receipt columns by it.
int32_t& VersioneDB();
inline void ResetVersioneDB() { VersioneDB() = 0; }

}  // namespace talvero::db::upgrade
