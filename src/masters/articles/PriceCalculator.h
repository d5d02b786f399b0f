#pragma once
#include <QString>
#include <optional>

// The article window's price block: from the cost and a VAT percentage the cost with VAT c, and
// from c a price's margin and markup, or a price from a markup. Texts are the fields' texts with
// the decimal comma; amounts are kept in single precision as the window computes them.
namespace talvero::masters::articles {

// cost × (1 + vat / 100); 0 when either text is no number.
float CostWithVat(const QString& cost, const QString& vatPercent);
// price − c as plain decimal text; nothing when the price text is no number (the label stays).
std::optional<QString> MarginText(const QString& price, float c);
// (price − c) / c × 100 as plain decimal text ((price − c) × 100 while c is 0); nothing when the
// price text is no number (the field stays).
std::optional<QString> MarkupText(const QString& price, float c);
// c raised by the markup, two decimals with a half to the even digit, whole lire in lire mode;
// an empty or unreadable markup counts as 0.
QString PriceFromMarkup(float c, const QString& markup);
// A single as plain decimal text with the decimal comma (seven significant digits).
QString SingleText(float value);

}  // namespace talvero::masters::articles
