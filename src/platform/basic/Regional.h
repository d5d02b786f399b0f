#pragma once
#include <QChar>
#include <QString>
#include <QStringView>
#include <string>

namespace talvero::basic {

// The regional settings of the shop's machines: Italian, whatever the locale of the machine the
// program runs on. Number and date text never goes through the C or Qt system locale.
namespace regional {
inline constexpr QChar DecimalSeparator = u',';
inline constexpr QChar GroupSeparator = u'.';
inline constexpr QChar DateSeparator = u'/';
inline constexpr QChar TimeSeparator = u':';
}  // namespace regional

enum class NumberParse { Ok, NotANumber, Overflow };

// Reads a whole text as a number with the regional settings, as CDbl and IsNumeric do: blanks
// around it, a sign in front or behind, or brackets for a negative; points group thousands in the
// whole part ("1.234,5"), one comma starts the decimals, an exponent "E3"/"D-2" may follow; "&H"
// and "&O" literals.
NumberParse parseRegionalNumber(QStringView text, double& value);

// Reads a number in the C form ("-12.5e3", no blanks), whatever the machine's locale; an
// underflow reads as 0. The text must be a well-formed number.
NumberParse readCForm(const std::string& text, double& value);

// The digits of a number as CStr writes it: at most `digits` significant digits, no trailing
// zeros, the scientific form ("1E+15", "1,5E-05") for exponents from `digits` up and below -4.
QString significantText(double value, int digits, QChar decimalPoint);

// An "&H1F" / "&O17" / "&17" literal starting at text[pos] == '&'. Reads hexadecimal or octal digits
// (all of them when `whole`, else as many as there are), four hexadecimal digits or fewer being a
// 16-bit value, eight or fewer a 32-bit one (so "&HFFFF" is -1). Returns false when no digit
// follows or, with `whole`, a non-digit does; raises error 6 when the digits do not fit 32 bits.
bool parseRadixLiteral(QStringView text, double& value, bool whole);

}  // namespace talvero::basic
