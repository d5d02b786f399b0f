#pragma once
#include "state/LockState.h"

#include <QString>
#include <cstdint>

namespace talvero::common {

// Takes the lock by creating the file exclusively: -1 when another process or workstation holds
// it (or the file cannot be created), 0 when the path is blank (locking off), else the mark.
// A process that holds the lock gets its mark back at once.
int32_t AcquireLockFile(const QString& path);
// Deletes the lock file if this process holds the lock; nonzero when it was deleted.
int32_t ReleaseLockFile(const QString& path);

}  // namespace talvero::common
