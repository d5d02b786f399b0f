#pragma once
#include "platform/basic/Variant.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace talvero::basic {

// The old language's conversion functions; the rules are those of Variant's to...() members.
bool CBool(const Variant& v);
int16_t CInt(const Variant& v);
int32_t CLng(const Variant& v);
float CSng(const Variant& v);
double CDbl(const Variant& v);
QString CStr(const Variant& v);
QDateTime CDate(const Variant& v);

// Val: the number at the start of a text, 0 when there is none. Blanks, tabs and line feeds are
// skipped anywhere ("  12 34abc" is 1234); "." is the decimal point whatever the regional
// settings; an exponent "E"/"D" may follow; "&H1D" and "&O35" (or "&35") are hexadecimal and
// octal. A number is first turned into its text with CStr, as the old Val did: Val(2.5) reads
// "2,5" and gives 2. Null raises error 94, digits beyond the range of a Double error 6.
double Val(const Variant& v);
// The number a text of digits alone spells (1 to `most` of them, no blank, sign or point), as Val
// reads it; none for any other text: the short way for the fields of a record.
std::optional<qint64> DigitsNumber(QStringView text, int most = 18);

// Str: the text of a number with "." as decimal point, a leading blank when it is not negative,
// no zero before the point (Str(0.5) is " .5"); 7 significant digits for a Single, 15 otherwise.
// Text is first read as a number (CDbl); a date gives its CStr text; Null raises error 94.
QString Str(const Variant& v);

// IsNumeric: a number, Empty, or a text that CDbl reads (regional settings). Null and dates: false.
bool IsNumeric(const Variant& v);

// IsDate: a date, or a text that CDate reads.
bool IsDate(const Variant& v);

// Int rounds toward minus infinity, Fix toward zero; Null raises error 94.
double Int(const Variant& v);
double Fix(const Variant& v);

// Round: to `decimals` places (0 to 22), a half going to the even digit, on the binary value
// (Round(0.125, 2) is 0.12, Round(0.375, 2) is 0.38); error 5 for other decimal counts.
double Round(const Variant& v, int decimals = 0);

// The nearest whole number, a half going to the even neighbour (2.5 gives 2, 3.5 gives 4).
double roundHalfEven(double d);

}  // namespace talvero::basic
