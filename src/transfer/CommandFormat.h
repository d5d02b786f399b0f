#pragma once
#include "platform/basic/Variant.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace talvero::transfer {

// Field formatters of the command records.

// The value's text (Null or Empty: ""), "0"s in front up to width, or its first width
// characters when longer; a negative width gives "".
QString PadZero(const basic::Variant& value, int width);
// The text with blanks after it up to width, or its first width characters; a negative width
// gives "".
QString PadText(const QString& text, int width);
// The 16-character record header: the prefix, then the command, operation, department and scale
// through PadZero to 5, 4, 4 and 2.
QString CommandHeader(const basic::Variant& prefix, const basic::Variant& command, const basic::Variant& operation,
                      const basic::Variant& department, const basic::Variant& scale);
// The upper-case hexadecimal digit of four "0"/"1" characters, most significant first; "" for
// any other text.
QString BinToHex(const QString& bits);

// The font-code maps of CONVFONT.CSV (index -> code); each starts as the one entry 0 -> 0, and
// an index beyond the end maps to itself.
extern std::vector<int16_t> FontMapB;
extern std::vector<int16_t> FontMapU;
// The mapped code as two digits (the last two of "00" and its decimal text); "00" when negative.
QString ConvFontB(int16_t font);
// The mapped code in plain decimal; "0" when negative.
QString ConvFontU(int16_t font);

}  // namespace talvero::transfer
