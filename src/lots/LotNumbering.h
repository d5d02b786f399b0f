#pragma once
#include <QString>
#include <cstdint>
#include <functional>

namespace talvero::lots {

// The serial number for a new lot: the greatest MAX(SERIALNUMBER) + 1 over SHORTCODE, RTRC_REG
// and RTRC (an empty RTRC counts as 1), so a number used for sales or weighings never comes back.
// A database error is fatal: a box "FATAL ERROR in GetNextRTRCSerialNumber()" and the program
// ends, so no lot gets a doubtful number; the database held by another station is raised to the
// window that asked (no lot either) unless a failure of its own is set.
QString GetNextRTRCSerialNumber();
// What that database error does with its description; by default ShowSerialNumberFailure and
// AbortProgram. An empty one gives the default back.
void SetSerialNumberFailure(std::function<void(const QString& description)> failure);
// The box "FATAL ERROR in GetNextRTRCSerialNumber()" with the description, critical icon.
void ShowSerialNumberFailure(const QString& description);
// The short code after the newest lot of the department and group (by serial number); 1 with
// no row, after MaxShortcode, for a department or group that is no number and on any other error.
// The database held by another station is raised rather than read as 1, a row that may hold a
// live lot: the caller tells it.
int16_t GetNextRTRCShortcode(const QString& department, const QString& group);
// The short code of the newest lot of the department and group: 0 with only its column row, 1
// with no row, above MaxShortcode and on any other error; the database held is raised.
int16_t GetLastRTRCShortcode(const QString& department, const QString& group);
// Whether the department and group have their column-definition row; false on any error but a
// database held by another station, which is raised (the row may well be there).
bool isRigaZero(const QString& department, const QString& group);
// Whether lots wait to go to the scales; when none does, the date upkeep of today runs first and
// the lots it changed count.
bool LotsWaiting();

}  // namespace talvero::lots
