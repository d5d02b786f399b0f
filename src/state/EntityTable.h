#pragma once
#include <QString>
#include <array>

namespace talvero::common {

// Character-entity table of the XML scales, by Windows-1252 code: a non-blank slot marks a
// character written as a numeric entity. Filled once at start-up by LoadIso8859, read by
// EncodeXmlText.
inline std::array<QString, 256> Iso8859Table;

inline void ResetEntityTable() { Iso8859Table.fill(QString()); }

}  // namespace talvero::common
