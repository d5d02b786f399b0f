#pragma once
#include "platform/basic/Variant.h"
#include "state/EntityTable.h"

#include <QString>
#include <array>

namespace talvero::common {

// Fills Iso8859Table from the table ISO8859 (CODASCII, CODIFICA); false on any failure (a
// missing table included), the slots read so far staying filled.
bool LoadIso8859();
// Text for an XML element: Null gives ""; "|" becomes "&#xA;", a character marked in the table
// "&#<code>;"; everything else is copied.
QString EncodeXmlText(const basic::Variant& value);
// The text with every numeric character reference ("&#65;", "&#x41;", "&#X41;") replaced by its
// character: codes up to 255 in Windows-1252, higher ones as the character of that code point
// when Windows-1252 holds it, else "?". The number ends at the first character that cannot
// continue it; an empty one reads 0. Named references stay. A "&#" without a ";" after it raises
// error 5.
QString DecodeXmlText(const QString& text);

}  // namespace talvero::common
