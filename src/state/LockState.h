#pragma once
#include <cstdint>

namespace talvero::common {

// -1 while this process does not hold the shared lock; otherwise the mark of the lock taken (a
// number above 0). Written only by
// AcquireLockFile, ReleaseLockFile and the start-up.
inline int32_t LockHandle = -1;

inline void ResetLockState() { LockHandle = -1; }

}  // namespace talvero::common
