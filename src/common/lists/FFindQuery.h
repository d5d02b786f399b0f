#pragma once
#include "common/lists/ListTable.h"

namespace talvero::common::lists {

// Runs the lookup statement on the shared command: one caption per field (its name), one row
// per record with every value as text cut at its first "|". A Null value shows as an empty
// cell. An error ends the load and is reported in the table, the rows read so far kept.
ListTable LoadFFindTable(const QString& sql);

}  // namespace talvero::common::lists
