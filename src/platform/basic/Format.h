#pragma once
#include "platform/basic/Variant.h"

#include <QString>
#include <optional>

namespace talvero::basic {

// Format with the Italian regional settings, for the patterns the system uses:
// - numbers: "#" an optional digit, "0" a digit that is always written, "," anywhere in the
//   whole part groups thousands with ".", "." puts the decimal comma (written even when no
//   decimal follows: "#.##" gives "5," for 5); a "0" among the decimals makes every decimal up to
//   it always written ("#.#0", ".00"), "#" decimals drop trailing zeros. A whole part of "#" only
//   writes no digit for 0 ("###,###,###.00" gives ",50" for 0.5). Up to three sections
//   "positive;negative;zero": the negative section writes the value without its sign
//   ("#,##0.00;(#,##0.00)" gives "(2,00)"); with one section a negative value gets "-". The value
//   is rounded half away from zero at its 15 significant digits (7 for a Single). Blanks, "-", "+",
//   "(", ")" and quoted or "\"-escaped text are written as they are.
// - dates: d dd ddd dddd, m mm mmm mmmm (minutes when right after an hour), yy yyyy, h hh, n nn,
//   s ss, "/" and ":" the regional separators, other punctuation as it is; Italian names.
// A text value is read as a number (or a date, for a date pattern) when it is one, and returned
// unchanged otherwise. Null raises error 94. An empty pattern gives CStr. A pattern outside these
// rules (scientific, percent, AM/PM, named formats) gives CStr of the value and a warning in the log.
QString Format(const Variant& value, const QString& pattern = QString());

// The two engines, for callers holding a plain value; std::nullopt when the pattern is outside
// the rules above.
std::optional<QString> formatNumber(double value, const QString& pattern, int significantDigits = 15);
std::optional<QString> formatDate(const QDateTime& value, const QString& pattern);

}  // namespace talvero::basic
