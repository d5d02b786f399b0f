#pragma once

namespace talvero::rooms {

// Exit codes of a run: 0 a good run; 1 a failed run ("SCALES.ERR"); 2 the run was refused
// before any work (a bad "/REPARTO", a failed login, settings or database that cannot be read);
// 3 the switch's work is not part of this build.
inline constexpr int kExitOk = 0, kExitFailed = 1, kExitRefused = 2, kExitNotBuilt = 3;

}  // namespace talvero::rooms
