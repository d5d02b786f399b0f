#pragma once
#include <cstdint>

namespace talvero::common {

// Written by the scanner acquisition window, read by LogTrace.
// True while the scanner acquisition window is open: events then go to LOGTRACE.APP.
inline bool LogTraceOn = false;
// Message written for an empty text: 0 "ETICHETTA INSERITA", any other code none.
inline int16_t LogTraceEvento = 0;
// Calls of LogTrace while LogTraceOn (stops at 32767); LogTrace counts.
inline int16_t LogTraceCount = 0;

inline void ResetTraceLogState()
{
    LogTraceOn = false;
    LogTraceEvento = 0;
    LogTraceCount = 0;
}

}  // namespace talvero::common
