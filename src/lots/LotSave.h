#pragma once
#include "lots/LotEntry.h"

#include <QString>
#include <cstdint>

namespace talvero::lots {

// Results of SaveData.
namespace save {
inline constexpr int16_t Failed = 0;  // an unexpected failure, or a failed addition of weight
inline constexpr int16_t Stored = 1;  // a lot was created or weighed: a label may follow
inline constexpr int16_t Refused = 2;  // refused or cancelled: nothing stored
inline constexpr int16_t Done = 3;  // done without a label
}  // namespace save

// Saves what the lot window shows on `riga` of the entry's department and group: typeDel 0
// stores (row 0, a new lot closing the live one on its row, weight added to a lot with the same
// information, an unchanged lot marked for sending, or a correction confirmed by a drawn code),
// 1 eliminates and 2 exhausts the entry's lot in hand (Refused without one), 3 or more does nothing
// (Failed). `riga` becomes the row actually used. What changes the register runs in one
// transaction: on a failure nothing changed, the error is told ("DEBUG" box, or the acquisition
// log while it is on) and the result is Failed. Row 0 changes only in service mode. The entry's
// alibi is empty afterwards.
int16_t SaveData(LotEntry& entry, int16_t& riga, int16_t typeDel);

// While the acquisition log is on, appends the prompt to LOG.APP and gives 3 without a box;
// otherwise the box and its answer.
int MsgBoxWithLog(const QString& prompt, int buttons, const QString& title);

}  // namespace talvero::lots
