#include "common/ProcessWait.h"

#include "platform/ui/Ui.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>

namespace talvero::common {

namespace {
void letEventsRun()
{
    ui::DoEvents();
    // A short pause keeps the wait from spinning a core at full load.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

bool processAlive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }
}  // namespace

int32_t WaitProcessEnd(int32_t processId)
{
    if (processId <= 0)
        return 0;
    const pid_t pid = static_cast<pid_t>(processId);
    for (;;) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            if (WIFEXITED(status))
                return WEXITSTATUS(status);
            if (WIFSIGNALED(status))
                return 128 + WTERMSIG(status);
            continue;
        }
        if (r == 0) {
            letEventsRun();
            continue;
        }
        if (errno == EINTR)
            continue;
        // Not our child: wait for it to disappear; its exit code is not ours to read.
        while (processAlive(pid))
            letEventsRun();
        return 0;
    }
}

}  // namespace talvero::common
