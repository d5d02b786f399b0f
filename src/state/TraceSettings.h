#pragma once
#include <cstdint>

namespace talvero::settings {

// What the settings dialogs last saw of the two settings that enter the lot checksums; written
// by RememberTraceSettings and TestChangeTrace.
inline bool OldIsPQC = false;
inline int16_t OldIngresVincoloData = 0;

inline void ResetTraceSettings()
{
    OldIsPQC = false;
    OldIngresVincoloData = 0;
}

}  // namespace talvero::settings
