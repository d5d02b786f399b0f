#pragma once

namespace talvero::service {

// Service mode: set by the service password window, cleared by "&Fine Service" (the main
// window); false at program start and never stored.
inline bool ServiceMode = false;

inline void ResetServiceMode() { ServiceMode = false; }

}  // namespace talvero::service
