#pragma once
#include "platform/basic/Variant.h"

namespace talvero::common::lists {

// A field's value as a list shows it: its text, and the empty text for Null, so that one
// missing value does not cut the list short.
inline QString CellText(const basic::Variant& value) { return value.isNull() ? QString() : value.toString(); }

}  // namespace talvero::common::lists
