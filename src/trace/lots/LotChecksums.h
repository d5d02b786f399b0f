#pragma once
#include "db/Recordset.h"

#include <QString>

namespace talvero::lots {

// Whether batch column n (1 to 30) counts: one of its two-character pairs of NORM and MACI is
// not "00" (a pair cut short by the end of the text is padded on the left with "0").
bool ColumnCounts(const QString& norm, const QString& maci, int n);

// The name of traceability column n of RTRC ("RIGA1" ... "RIGA30").
QString RigaField(int n);

// Stores the checksum digits in CHECKSUM of the row's SERIALNUMBER.
void StoreChecksum(const db::Recordset& rows, const QString& digits);

// Recomputes the CRC-32 checksum (8 hex digits) of every lot row of RTRC (RIGA > 0; with
// onlyOpen only those with STATUS < 10) from the trimmed texts of its counting columns without
// the code 99, then, when a column was taken, the loading date (when IngresVincoloData is set),
// PQCCOL, CODREP and CODGM; it stores it in CHECKSUM by SERIALNUMBER. A lot without a loading
// date adds no date, so its checksum stays the same from one day to the next. Any failure ends
// the run silently; rows already done keep their new checksum.
void UpdateRTRC_Checksum32(bool onlyOpen);

}  // namespace talvero::lots
