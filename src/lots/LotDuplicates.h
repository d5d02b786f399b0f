#pragma once
#include "db/Recordset.h"
#include "lots/LotEntry.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace talvero::lots {

// The department or group text of the lot window as the number that goes into SQL; nullopt when
// it is not a whole number.
std::optional<long> PlaceNumber(const QString& text);
// "CODREP = d AND CODGM = g" of the entry's department and group; raises error 13 when one of
// them is no whole number, so nothing runs on a doubtful place.
QString LotPlaceCondition(const LotEntry& entry);

// Whether a lot row of the entry's department and group has the checksum of the entry as it is
// on screen, computed for today: with serial 0 among the live lots (db::FlagLive, STATUS < 10), else
// the lot of that serial in any state. True leaves `rs` on the matching rows, newest first; false
// with the row field 0 (rs untouched), with a department or group that is no number, on any
// error but a database held by another station (raised), and when nothing matches (rs closed).
bool CheckExistRTRC(const LotEntry& entry, db::Recordset& rs, int32_t serialNumber);

// The label text as TRCREAD keeps it: blanks trimmed, the first 250 characters.
QString StoredLabelText(const QString& label);
// Whether the label was already acquired (on the same day when IngresVincoloData is set); false
// with the row field 0, for a blank label and on any error but a database held by another
// station, which raises.
bool CheckExist(const LotEntry& entry, const QString& label);
// Records a label accepted into a lot; a blank label is not recorded, a failure is passed over.
void SalvaLettura(const QString& label);

}  // namespace talvero::lots
