#pragma once
#include "platform/basic/Variant.h"

#include <QString>

namespace talvero::transfer {

// Field formatters of the fixed-width command records.

// The value's text (Null and Empty give ""), "0"s in front up to `width`, or its first `width`
// characters when longer. A negative width gives "".
QString PadZero(const basic::Variant& value, int width);
// The 16-character record header: the prefix, then command, operation, department and scale
// through PadZero to 5, 4, 4 and 2.
QString CommandHeader(const basic::Variant& prefix, const basic::Variant& command, const basic::Variant& operation,
                      const basic::Variant& department, const basic::Variant& scale);

}  // namespace talvero::transfer
