#pragma once
#include <cstdint>

namespace talvero::mainwin {

// 1 while the evening close or "/NIGHTTRC" runs (owner: the evening close and that job); the
// receipt import of the answers reads it.
inline int16_t InChiusuraSerale = 0;

inline void ResetEveningClose() { InChiusuraSerale = 0; }

}  // namespace talvero::mainwin
