#pragma once
#include <QString>
#include <optional>

namespace talvero::masters::articles {

// The number a numeric field of the article window holds: thousands points dropped, the decimal
// comma read; an empty field is 0; nothing when the text is no number.
std::optional<double> FieldNumber(const QString& text);
// Tells the user that the field of that Msk1 index holds no number (nothing is written).
void RefuseNumber(int index, const QString& text);

}  // namespace talvero::masters::articles
