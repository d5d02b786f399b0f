#pragma once

struct sqlite3;

namespace talvero::db {

// Registers the functions of the old dialect (as "jet_<name>", see SqlTranslator.cpp), the
// concatenation of & and a LIKE with the old wildcards (* ? # [..] besides % and _), on one handle.
void registerSqlFunctions(sqlite3* handle);

}  // namespace talvero::db
