#pragma once
#include <cstdint>

namespace talvero::db::upgrade {

// Brings the open shop database (DbConnection) to the program's schema: when the stored version
// is below VersioneProgramma, the initial block, the version ladder and the program's version;
// then, at every start, the drop of the indexes the NOINDEX marker asks for. Shows nothing and
// never fails: statements that fail are skipped.
void UpgradeDatabase();

// The stored schema version as read at the end of the last UpgradeDatabase; the answer
// interpreter chooses its receipt columns by it.
int32_t& VersioneDB();

}  // namespace talvero::db::upgrade
