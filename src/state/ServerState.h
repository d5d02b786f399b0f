#pragma once
#include <cstdint>

namespace talvero::mainwin {

// The lots server's state (owner: the lots server and its close handling). ServerExitCode stays
// below 1000 while the server goes on; a close request sets 1000 plus the close reason.
// ServerWorking is true while a cycle runs. ServerCycles counts the cycles that ran (the lock
// taken or found held), for the server's last line.
inline int16_t ServerExitCode = 0;
inline bool ServerWorking = false;
inline int32_t ServerCycles = 0;

inline void ResetServerState()
{
    ServerExitCode = 0;
    ServerWorking = false;
    ServerCycles = 0;
}

}  // namespace talvero::mainwin
