#include "platform/process/ProcessGroup.h"

#include <cerrno>
#include <csignal>
#include <ctime>

namespace talvero::process {

void SignalGroup(pid_t group, int signal)
{
    if (group <= 0)
        return;
    if (::kill(-group, signal) != 0)
        ::kill(group, signal);
}

bool GroupGone(pid_t group)
{
    return group <= 0 || (::kill(-group, 0) != 0 && errno == ESRCH);
}

void SleepMs(int ms)
{
    timespec left{ms / 1000, (ms % 1000) * 1000000L};
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

}  // namespace talvero::process
