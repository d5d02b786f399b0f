#pragma once
#include <cstdint>

namespace talvero::lotwindow {

// The check before the lot window sends the lots: 1 when lots wait (also after the date upkeep of
// today), else the question of a full send: OK sets ChangedLotsOnly to 0 and gives 1, Cancel
// gives 0.
int16_t seTrasmissione();

}  // namespace talvero::lotwindow
