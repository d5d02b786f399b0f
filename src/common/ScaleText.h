#pragma once
#include <QString>
#include <cstdint>

namespace talvero::common {

// The first occurrence of each style marker 211..230 of a receipt text becomes the escape of
// character 5 and one of "1".."9", "A".."K".
QString ConvertScaleMarkup(const QString& text);
// Only the characters of codes 1 to 126.
QString StripNonAscii(const QString& text);
// Cuts the next field of a GS1-128 barcode off text, at the separator of the setting
// EAN128CharSeparator or after maxLen characters; the separator stays at the head of text.
void SplitEan128Field(QString& text, QString& field, int16_t maxLen);
// The part before the first "<" ("" when there is none or it comes first).
QString TextBeforeTag(const QString& text);
// The part from the first "<" on (the whole text when there is none or it comes first).
QString TextFromTag(const QString& text);
// The text without its trailing characters that occur in set.
QString TrimRightSet(const QString& text, const QString& set);

}  // namespace talvero::common
