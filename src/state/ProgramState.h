#pragma once
#include <cstdint>

namespace talvero::mainwin {

// 1 while article prices are handled in whole lire, 0 in euro; reset to 0 at every start.
inline int16_t ModoLire = 0;

inline void ResetModoLire() { ModoLire = 0; }

}  // namespace talvero::mainwin
