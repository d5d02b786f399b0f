#pragma once
#include "lots/LotEntry.h"

#include <cstdint>
#include <functional>

namespace talvero::lots {

struct LabelDevices;

// With StampaChiusuraTrace on, each weighing marks its lot for a closure (CLOSE_LOT 1); closing
// prints the lot's closure label and clears the mark. With the setting off all three do nothing.

// The lots of every department that wait to go to the scales (FLAG 1, STATUS 0); 0 on an error but
// the database held by another station, which is raised.
int32_t numtxlotto();
// True when lots wait for a closure; then asks whether to print them and, on Yes, closes them.
bool ischiusurelotto(LotEntry& entry, LabelDevices& devices, const std::function<void()>& clearWindow);
// Prints the closure label of every marked lot (row above 0), the copies asked once, and clears
// its mark; stops at the first label that fails. clearWindow runs when a lot was handled: the
// closures leave their texts and totals in the entry.
void chiusurelotto(LotEntry& entry, LabelDevices& devices, const std::function<void()>& clearWindow);

}  // namespace talvero::lots
