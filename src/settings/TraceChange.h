#pragma once
#include <cstdint>

namespace talvero::settings {

// What the settings dialogs last saw of the two settings that enter the lot checksums.
inline bool OldIsPQC = false;
inline int16_t OldIngresVincoloData = 0;

// Remembers the current IngresVincoloData and IsPQC (when the main settings dialog opens).
void RememberTraceSettings();
// After a save: when IsPQC or IngresVincoloData changed since last remembered, recomputes the
// checksums of the open lots and remembers the new values.
void TestChangeTrace();

}  // namespace talvero::settings
