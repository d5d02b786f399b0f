#pragma once
#include "platform/basic/Variant.h"

#include <QString>

namespace talvero::records {

// Field formatters of the fixed-width command records.

// The value's text (Null and Empty give ""), "0"s in front up to `width`, or its first `width`
// characters when longer (department 12345 to 4 gives "1234"). A negative width gives "".
QString PadZero(const basic::Variant& value, int width);
// PadZero and PadText appended to `out` in place, without a string of their own.
void AppendPadZero(QString& out, const basic::Variant& value, int width);
void AppendPadText(QString& out, QStringView text, int width);
// The last `width` characters of `width` "0"s followed by the value's text (Null gives zeros):
// a longer value keeps its last characters (row 1007 to 3 gives "007").
QString LastDigits(const basic::Variant& value, int width);
// The text with blanks after it up to `width`, or its first `width` characters. Negative: "".
QString PadText(const QString& text, int width);
// The 16-character record header: the prefix, then command, operation, department and scale
// through PadZero to 5, 4, 4 and 2 ("0", 207, 1, 12, 3 give "0002070001001203").
QString CommandHeader(const basic::Variant& prefix, const basic::Variant& command, const basic::Variant& operation,
                      const basic::Variant& department, const basic::Variant& scale);
// A rate as 4 characters: whole part to 2, hundredths to 2 (22.5 gives "2250", 4.1 "0410").
// The rate is rounded to hundredths first, half away from zero, so a stored 22.05 gives "2205".
QString FormatPercent(double rate);
// The characters "0".."9" of the text, in their order.
QString DigitsOnly(const QString& text);

}  // namespace talvero::records
