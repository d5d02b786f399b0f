#pragma once
#include "platform/basic/Variant.h"

#include <QString>
#include <optional>

namespace talvero::records {

// A number field of the article record: the value (times factor when factor > 1, in whole
// cents) zero-padded to width; Null gives "0", an empty text `fallback`, a value that is no
// number `fallback`.
QString NumField(const basic::Variant& value, int factor, int width, const QString& fallback);
// One XML line "<name>text</name>": Null, empty or "0" give `fallback`; factor as NumField.
QString XmlField(const QString& name, const basic::Variant& value, int factor, const QString& fallback);
// Its text alone, for a line written in place (XmlPiece::child).
QString XmlFieldText(const basic::Variant& value, int factor, const QString& fallback);
// The value times 100 in the ordinary number text with a point for the decimals (1.555 gives
// "155.5").
QString CentsText(const basic::Variant& value);
// The four hex digits of the article's option word from TIPTES, PREFIS and CODPRE.
QString OptionWord(const basic::Variant& tiptes, const basic::Variant& prefis, const basic::Variant& codpre);
// The option word's price-type bit of a CODPRE: set for any type but 0 (Null too is 0).
bool PriceTypeBit(const basic::Variant& codpre);
// The ingredient text as the text records carry it: line breaks and "|" as the character of
// code 210, trailing blanks and separators dropped, control characters removed.
QString PreparedIngredients(const basic::Variant& lista);
// The text without its characters of code 0 to 31.
QString StripControlChars(const QString& text);
// A value's text for an XML element or a statement, "" for Null.
QString Plain(const basic::Variant& value);
// True when the value reads above 0 (Null: false).
bool Positive(const basic::Variant& value);
// A font column as a 16-bit number; nothing when it is Null or outside 16 bits.
std::optional<int16_t> Font16(const basic::Variant& value);

}  // namespace talvero::records
