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

}  // namespace talvero::common
