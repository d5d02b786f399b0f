#pragma once
#include <cstdint>

namespace talvero::common {

// -1 while this process does not hold the shared lock; otherwise the number of the handle that
// created the lock file (closed at once, kept only as the mark). Written only by
// AcquireLockFile, ReleaseLockFile and the start-up.
inline int32_t LockHandle = -1;

inline void ResetLockState() { LockHandle = -1; }

}  // namespace talvero::common
