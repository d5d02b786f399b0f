#pragma once
#include "db/Recordset.h"

#include <QString>

namespace talvero::importer {

// The CRC-16 checksum of the current lot row of RTRC (its NORM, MACI, RIGA1 to RIGA30): 4 hex
// digits, "0000" when no column is selected; "" after an error, told in the "DEBUG" box (in jobs
// the batch ui makes it a log line).
QString InitRTRC_Checksum(const db::Recordset& rs);

// The CRC-16 checksum of ten column texts, every one counted, each trimmed: 4 hex digits.
QString InitRTRC_Checksum10(const QString& col1, const QString& col2, const QString& col3, const QString& col4,
                            const QString& col5, const QString& col6, const QString& col7, const QString& col8,
                            const QString& col9, const QString& col10);

// The CRC-32 checksum of the lot in LotColumns under the row-0 state: 8 hex digits. A column
// counts when its NORM or MACI pair, taken as it stands (a pair past the end of a short text is
// not "00"), is not "00" and neither label code reads 99. When one counts, the trimmed texts are
// followed by DataCheck (dd/mm/yyyy, only with IngresVincoloData), PQCCol, CodRep and CodGm as
// given; "00000000" otherwise.
QString Checksum32_400(const QString& DataCheck, const QString& PQCCol, const QString& CodRep, const QString& CodGm);

}  // namespace talvero::importer
