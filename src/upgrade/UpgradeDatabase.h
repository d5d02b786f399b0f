#pragma once
#include "state/ProgramVersion.h"

#include <cstdint>

namespace talvero::db::upgrade {

// Brings the open shop database (DbConnection) to the program's schema: when the stored version
// is below VersioneProgramma, the initial block, the version ladder and the program's version;
// then, at every start, the drop of the indexes the NOINDEX marker asks for. Statements that fail
// are skipped, except where the database is held by another user, read-only or failing on the
// disk: then the step under way is rolled back, the error is shown ("Errore", critical icon) and
// the result is false, as after a failed OpenData; the program ends, and a later start goes on
// from the last stored version. A database that holds none of the shipped base tables is refused
// the same way.
bool UpgradeDatabase();

}  // namespace talvero::db::upgrade
