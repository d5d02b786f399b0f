#pragma once
#include <QString>

namespace talvero::db::upgrade {

// Whether batch column n (1 to 30) counts: one of its two-character pairs of NORM and MACI is
// not "00" (a pair cut short by the end of the text is padded on the left with "0").
bool ColumnCounts(const QString& norm, const QString& maci, int n);

// The 16-bit checksums (CRC-16/ARC, four hexadecimal digits) of every batch with STATUS < 6:
// the trimmed texts of its counting columns. A failure ends it with a "DEBUG" box.
void InitRTRC_Checksum();

// The 32-bit checksums (CRC-32, eight hexadecimal digits) of every batch, or with onlyOpen of
// those with STATUS < 10: the trimmed texts of the counting columns without the code 99, then,
// when a column was taken, the loading date (when IngresVincoloData is set), PQCCOL, CODREP and
// CODGM. A batch without a loading date adds no date, so its checksum stays the same from one
// day to the next. A failure ends it silently.
void UpdateRTRC_Checksum32(bool onlyOpen);

}  // namespace talvero::db::upgrade
