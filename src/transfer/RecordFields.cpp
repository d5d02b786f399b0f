/*
 * Turns values into the fixed-width text of command records: PadZero fits a single field, and
 * CommandHeader sets four such fields behind an unpadded prefix.
 */
#include "transfer/RecordFields.h"

#include "platform/basic/Conversions.h"

namespace talvero::transfer {

QString PadZero(const basic::Variant& value, int width)
{
    if (width < 0)
        return {};
    const QString text = value.isNull() || value.isEmpty() ? QString() : basic::CStr(value);
    // At width 4, 7 becomes "0007", while 12345 loses its last digit and becomes "1234".
    return text.size() < width ? QString(width - text.size(), QLatin1Char('0')) + text : text.left(width);
}

QString CommandHeader(const basic::Variant& prefix, const basic::Variant& command, const basic::Variant& operation,
                      const basic::Variant& department, const basic::Variant& scale)
{
    const QString first = prefix.isNull() || prefix.isEmpty() ? QString() : basic::CStr(prefix);
    return first + PadZero(command, 5) + PadZero(operation, 4) + PadZero(department, 4) + PadZero(scale, 2);
}

}  // namespace talvero::transfer
