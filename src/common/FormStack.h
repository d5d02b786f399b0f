#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace talvero::common {

inline constexpr int16_t kFormStackSize = 1000;

// Names of the windows that registered on loading; a blank slot is free. Bookkeeping only.
extern std::array<QString, kFormStackSize> FormStack;

// The first free slot from 0 upward; kFormStackSize (1000) when all are taken.
int16_t GetFreeFormSlot();
// Empties the slot just below the first free one, if any.
void PopFormStack();

}  // namespace talvero::common
