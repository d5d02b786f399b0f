#pragma once
#include <cstdint>

namespace talvero::common {

// Waits for the process to end while the windows keep handling their events; its exit code, or
// 0 when it cannot be waited for (already ended, no such process, or not started by us, whose
// exit code the system does not give).
int32_t WaitProcessEnd(int32_t processId);

}  // namespace talvero::common
