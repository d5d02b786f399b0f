#pragma once
#include <QString>

namespace talvero::common {

// The builders' row restriction: empty (all rows) or the changed rows (db::FlagChanged, a Null
// FLAG counted). Written by SetFlagFilter, read by the scale command builders.
inline QString FlagFilter;

inline void ResetFlagFilter() { FlagFilter.clear(); }

}  // namespace talvero::common
