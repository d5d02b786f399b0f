#pragma once
#include "state/FlagFilterState.h"

#include <QString>
#include <cstdint>

namespace talvero::common {

// 0 empties the filter, 1 sets the changed rows (db::FlagChanged), any other mode leaves it as it is. For a user with
// departments of their own both keep "CODREP IN (...)" of those departments.
void SetFlagFilter(int32_t mode);
// " AND " followed by the filter, or "" when it is empty.
QString GetFlagFilterAnd();

}  // namespace talvero::common
