#pragma once
#include <cstdint>

namespace talvero::sendreceive {

// The result of the article send window (owner: SENDPLU): 1 after "&Trasmetti", 2 after
// "&Esci". Opening the window leaves it as it was; callers read it when the window returns.
inline int16_t SendPluResult = 0;

inline void ResetSendPluState() { SendPluResult = 0; }

}  // namespace talvero::sendreceive
