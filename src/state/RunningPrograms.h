#pragma once
#include <csignal>

namespace talvero::transfer {

// The process groups of the transfer programs this process runs now (0: a free place), so that
// a job stopped by a signal ends them before it gives the lock back. Written only by the program
// start and wait, read by the signal handler.
inline constexpr int kRunningProgramPlaces = 4;
inline volatile std::sig_atomic_t RunningPrograms[kRunningProgramPlaces] = {};

}  // namespace talvero::transfer
