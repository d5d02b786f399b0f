#pragma once
#include <cstdint>

namespace talvero::state {

// Run-mode values set by the start-up and the command-line switches, read by the transfer engine.
// SilentMode: "/SILENT" and the lots server (no wait window; the Norva converter gets " -hide").
// InChiusuraSerale: 1 while the evening close or "/NIGHTTRC" runs (the receipt import reads it).
inline bool SilentMode = false;
inline int16_t InChiusuraSerale = 0;

}  // namespace talvero::state
