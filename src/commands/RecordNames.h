#pragma once
// The builders write records: the names of records/ (layouts, field kinds, field formatters) are
// theirs as they are.
#include "records/RecordLayout.h"

namespace talvero::commands {
using namespace talvero::records;
}  // namespace talvero::commands
