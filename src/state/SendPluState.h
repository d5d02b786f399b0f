#pragma once
#include <cstdint>

namespace talvero::transfer {

// The answer of the article send window SENDPLU: 1 send, 2 leave. Opening the window does not
// clear it; its callers read it as soon as the window closes.
inline int16_t SendPluResult = 0;

inline void ResetSendPluState() { SendPluResult = 0; }

}  // namespace talvero::transfer
