#pragma once
#include "db/Recordset.h"
#include "db/WindowedUpdate.h"
#include "lots/LotEntry.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace talvero::lots {

// Whether batch column n (1 to 30) counts: one of its two-character pairs of NORM and MACI is
// not "00" (a pair cut short by the end of the text is padded on the left with "0").
bool ColumnCounts(const QString& norm, const QString& maci, int n);

// The value of a column's field code (CODICE, BCODICE): the number its text begins with, to the
// nearest whole number; 0 for Null or blank.
long ColumnCode(const basic::Variant& code);
// Whether a column's text enters the lot checksum: a kind flag set and neither code 99.
bool ColumnSelected(bool flagged, long code, long bcode);
// The lot checksum, 8 upper-case hex digits of one CRC-32/ISO-HDLC over the selected columns'
// trimmed texts and then the tail parts (loading day when bound to the day, P.Q.C. flag,
// department, group); "00000000" when no column is selected. Shared by the lot window and the
// upgrade's recomputation, so both give the same value for the same lot.
QString LotChecksum32(const QStringList& selectedTexts, const QStringList& tail);

// The checksum of the lot on screen (the window's CalcChecksum32): department, group, P.Q.C.
// flag "1"/"0" and loading day "dd/mm/yyyy" as given.
QString CalcChecksum32(const LotEntry& entry, const QString& department, const QString& group, const QString& pqc,
                       const QString& loadingDay);
// The older 16-bit form (CalcChecksum): CRC-16/ARC over the trimmed texts of the flagged columns
// (codes not considered), 4 hex digits; "" when no column is flagged.
QString CalcChecksum(const LotEntry& entry);
// CRC-16/ARC over the texts, each trimmed of blanks, joined in order: 4 upper-case hex digits,
// "0000" for none.
QString LotChecksum16(const QStringList& texts);
// The older checksum of a stored lot row: LotChecksum16 over RIGA1 to RIGA30 of the columns its
// NORM and MACI select (ColumnCounts); "0000" when none is. A missing field raises.
QString RowChecksum16(const db::Recordset& row);

// Stores the checksum digits in CHECKSUM of the row's SERIALNUMBER.
void StoreChecksum(const db::Recordset& rows, const QString& digits);

// StoreChecksum for the rows of a walk that reads no CHECKSUM: the checksums of whole-number
// serial numbers wait and go a window at a time (db::WindowedUpdate); any other serial first
// writes those waiting, then goes as StoreChecksum takes it (a Null one raises there).
class ChecksumStore final {
public:
    void store(const db::Recordset& rows, const QString& digits);
    void flush() { waiting_.flush(); }

private:
    db::WindowedUpdate waiting_{QStringLiteral("RTRC"), {QStringLiteral("SERIALNUMBER")}, {QStringLiteral("CHECKSUM")}};
};

// Recomputes the CRC-32 checksum (8 hex digits) of every lot row of RTRC (RIGA > 0; with
// onlyOpen only those with STATUS < 10) from the trimmed texts of its counting columns without
// the code 99, then, when a column was taken, the loading date (when IngresVincoloData is set),
// PQCCOL, CODREP and CODGM; it stores it in CHECKSUM by SERIALNUMBER. A lot without a loading
// date adds no date, so its checksum stays the same from one day to the next. Any failure ends
// the run silently; rows already done keep their new checksum.
void UpdateRTRC_Checksum32(bool onlyOpen);

}  // namespace talvero::lots
