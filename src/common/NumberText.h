#pragma once
#include <QString>

namespace talvero::common {

// Invariant text of a single for SQL: decimal point, no zero before it, 7 significant digits.
QString NumToDot(float value);
// The text without any point (the regional thousands separators).
QString TogliPunti(const QString& text);
// The first comma turned into a point.
QString CommaToDot(const QString& text);
// Every comma turned into a point.
QString CommaToDotAll(const QString& text);
// Grams as kilograms with a fixed comma and three decimals ("12345" gives "12,345").
QString FormatPeso(const QString& grams);

}  // namespace talvero::common
