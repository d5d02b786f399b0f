#pragma once
#include "state/LockState.h"

#include <QString>
#include <cstdint>

namespace talvero::common {

// Who holds the lock, as its holder wrote it into the file; empty for a lock without owner.
struct LockOwner {
    QString computer;
    qint64 processId = 0;
    QString since;  // yyyy-MM-dd hh:mm:ss
};
LockOwner ReadLockOwner(const QString& path);
// " (computer X, processo N, dal ...)" for the wait's text; empty without owner.
QString LockHolderText(const LockOwner& owner);

// Takes the lock by creating the file with its owner line in it (computer, process id, start
// time), in one step: -1 when another process or workstation holds it (or the file cannot be
// created), 0 when the path is blank (locking off), else the mark. A lock left by a process of
// this computer that no longer runs is taken over, with one LOG.APP line naming it: its process
// is gone, or the process that has its pid now started after the lock (or the computer started
// after it). So is an empty lock older than a few seconds (its taker stopped before the owner
// line). A process that holds the lock gets its mark back at once. A taker's own file
// ("<lock>.new.<computer>.<pid>") left by a process of this computer that is gone is removed.
int32_t AcquireLockFile(const QString& path);
// A lock file of another kind whose text names no holder (`namesOwner` false on it: empty, or cut
// short) and that is older than a few seconds was left by a taker stopped before it wrote it: it
// is removed, with `line` in LOG.APP. True when it was removed.
bool RemoveOwnerlessLock(const QString& path, bool (*namesOwner)(const QByteArray&), const QString& line);
// Deletes the lock file if this process holds the lock; nonzero when it was deleted.
int32_t ReleaseLockFile(const QString& path);

}  // namespace talvero::common
