#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

namespace talvero::transfer {

// The windows of a transmission: the wait window of a run (WAITFORM), the wait for a lock held
// by another workstation (WAITFORM2) and the transfer log (ViewLog). The core's service shows
// nothing and waits for the lock quietly; the program installs the windows at start.
class BatchWindows {
public:
    virtual ~BatchWindows() = default;
    virtual void showWaitForm() {}
    virtual void hideWaitForm() {}
    // Returns once tryTake() has returned true; unattended at most AttesaBloccoMinuti, after
    // which the job fails (AbortProgram), with a window without a time limit.
    virtual void waitForLock(const std::function<bool()>& tryTake);
    // The wait for the work folder another program's send holds (`holder` names it where its
    // lock says so): true once tryTake() has returned true; false when the user left the wait
    // ("Esci") or, unattended, after AttesaBloccoMinuti. The window never blocks its program.
    virtual bool waitForWorkFolder(const std::function<bool()>& tryTake, const QString& holder);
    virtual void showTransferLog() {}
};

BatchWindows& batchWindows();
void setBatchWindows(BatchWindows* windows);  // nullptr restores the quiet service

// The quiet lock wait: logs once that the network is busy, then tries every 500 ms (through
// `sleep`, which by default sleeps and lets the event loop run); past AttesaBloccoMinuti (by the
// program clock) it tells so in one line naming the holder and fails the job (AbortProgram).
void WaitForLockQuietly(const std::function<bool()>& tryTake, const std::function<void()>& sleep = {});
// The same wait for the work folder: false, told in one line, past AttesaBloccoMinuti.
bool WaitForWorkFolderQuietly(const std::function<bool()>& tryTake, const QString& holder,
                              const std::function<void()>& sleep = {});
// How long a job waits for a lock another program holds: AttesaBloccoMinuti, never below 0.
qint32 LockWaitMinutes();

}  // namespace talvero::transfer
