#pragma once
#include "records/RecordLayout.h"

#include <QString>
#include <cstdint>

namespace talvero::importer {

// The BZ00VATE text record: 524 bytes, offsets from 0, CR LF included. The article number, then
// ten lines of one font byte and 50 text bytes, six reserved bytes and the line end.
const records::RecordLayout& Bz00Vate();

namespace bz00vate {
inline constexpr int Lines = 10;
// The field names of line 1 to Lines.
QString Font(int line);
QString Riga(int line);
}  // namespace bz00vate

// A font byte as a number: "0" to "9" give 0 to 9, anything else (a blank included) 0.
int16_t Bz00VateFontValue(const QString& field);

}  // namespace talvero::importer
