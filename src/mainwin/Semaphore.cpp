/*
 * Marks a job as running and takes the lock shared between stations, then undoes both; a job calls
 * CreateSemaphore first and ClearSemaphore at its end.
 */
#include "mainwin/Semaphore.h"

#include "common/LockFile.h"
#include "common/MarkerFiles.h"
#include "platform/basic/StepRunner.h"
#include "platform/files/ProgramFolder.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "transfer/BatchWindows.h"

#include <QFile>

namespace talvero::mainwin {

namespace {
QString busyMarker() { return files::ProgramFile(QStringLiteral("$$EXEC")); }
}  // namespace

void CreateSemaphore()
{
    SemaphoreHeld = true;
    common::WriteBlankFile(busyMarker());
    const QString path = settings::setup().LockFile;
    // -1 means the lock was not obtained; the lambda tries again each time it is called.
    if (common::AcquireLockFile(path) == -1)
        transfer::batchWindows().waitForLock([path] { return common::AcquireLockFile(path) != -1; });
}

void ClearSemaphore()
{
    basic::StepRunner steps;
    steps.run([] { QFile::remove(busyMarker()); });
    steps.run([] { common::ReleaseLockFile(settings::setup().LockFile); });
    // Cleared last, after both releases have been attempted.
    SemaphoreHeld = false;
}

}  // namespace talvero::mainwin
