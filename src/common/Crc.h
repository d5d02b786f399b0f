#pragma once
#include <QString>
#include <cstdint>

namespace talvero::common {

// Raw table-driven register updates over the Windows-1252 bytes of the text, with no inversion
// of their own, so texts can be chained through one register. A lot's CRC-32 starts from -1 and
// is complemented at the end (CRC-32/ISO-HDLC); its CRC-16 starts from 0 (CRC-16/ARC).
int32_t CalcCrc32(const QString& text, int32_t start);
int16_t CalcCrc16(const QString& text, int16_t start);

// Fill the tables; the calculations call them on first use.
void BuildCrc32Table();
void BuildCrc16Table();

}  // namespace talvero::common
