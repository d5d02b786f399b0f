#pragma once
#include <QString>
#include <optional>

namespace talvero::common {

// The two text forms of a number (Italian regional form and the invariant form of SQL), as far
// as the price and weight helpers need them.

// Regional reading: blanks around, a sign, "." as thousands separator, "," as decimal comma.
std::optional<double> ReadRegional(const QString& text);
// Regional writing: decimal comma, no grouping, 15 (double) or 7 (single) significant digits.
QString RegionalText(double value);
QString RegionalText(float value);
// Regional writing of a value with the 7 significant digits of a single.
QString RegionalSingleDigits(double value);
// Invariant reading: blanks skipped, a sign, digits, one point, digits; 0 when nothing is read.
double ValInvariant(const QString& text);
// Invariant writing of a single: decimal point, no zero before it (".5", "-.25"), 7 digits.
QString InvariantText(float value);
// Rounded half away from zero at the given decimal of the value's 15-digit decimal form.
double RoundHalfAway(double value, int decimals);
// Rounded to the given decimals with ties to the even digit, on the binary value.
double RoundHalfEven(double value, int decimals);

}  // namespace talvero::common
