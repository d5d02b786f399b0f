#pragma once
#include <sys/types.h>

namespace talvero::process {

// How long a program group ended by TERM has to finish before it is killed.
inline constexpr int kGroupGraceMs = 3000;

// Every call here is async-signal-safe, so a signal handler ends a group the same way.

// Sends the signal to the whole group led by `group`; to the process alone when it leads none.
void SignalGroup(pid_t group, int signal);
// True when no process of the group is left, counting an ended one not yet collected.
bool GroupGone(pid_t group);
// Sleeps the given milliseconds.
void SleepMs(int ms);

}  // namespace talvero::process
