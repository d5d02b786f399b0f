#pragma once
#include "lots/LotEntry.h"

#include <QString>
#include <cstdint>

namespace talvero::lots {

// What a weighing needs of the lot row it is registered on.
struct LotRowKey {
    int32_t riga = 0;
    int32_t serialNumber = 0;
    QString idKey;  // "0" when Null
    int32_t pqcCol = 0;
};

// The weighing of AddPesoRTRC as one transaction; raises the database's error, nothing changed.
void RegisterWeighing(const LotEntry& entry, const LotRowKey& row, bool manual);
// Registers one weighing of the lot: the lot goes to the scales again (FLAG 1) and, when the
// entry's net weight is above 0, gets today's loading date, state 0, its closure mark, waste,
// manual flag and new validity and repack dates, and one RTRC_REG row, both in one transaction.
// Row 0 does nothing. False when the database refused a write or the row has no serial number
// (nothing changed). Makes
// the lot the entry's lot in hand and always empties the entry's alibi.
bool AddPesoRTRC(LotEntry& entry, const LotRowKey& row, bool manual);
// The RTRC_REG row of a weighing of the entry on the lot row, TIPOPESO to ALIBI as the entry
// gives them (the ALIBI column only with the entry's alibi); raises error 13 on a place that is no number.
QString WeighingInsert(const LotEntry& entry, const LotRowKey& row, bool manual);

// The lot's totals into the entry and its print values; the serial becomes the lot in hand.
// Serial "0" or reset: all four totals "0", NumRec unchanged. A failure leaves them as they were.
void LoadTotaleREG(LotEntry& entry, const QString& serialNumber, bool reset);
// The weighing just registered and the totals shown into the print values, for the lot label.
void LoadValueStampa(LotEntry& entry, int16_t riga);
// Fills the columns with a special code whose flag of the lot's kind is ticked: 99 the row field,
// 98 the entry's P.Q.C. text when the column is blank, 96 today as dd-mm-yyyy.
void FillSpecialCols(LotEntry& entry, bool pqcLot);
// The entry's P.Q.C. text := the setting TestoDisciplinare.
bool LoadPQCText(LotEntry& entry);
// F1 on row 0 or without P.Q.C., else F11 and F12.
void SetKeyTrace(LotEntry& entry);

}  // namespace talvero::lots
