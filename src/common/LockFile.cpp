#include "common/LockFile.h"

#include "common/TransferLogs.h"
#include "platform/basic/Strings.h"
#include "platform/clock/Clock.h"
#include "platform/files/NativePath.h"
#include "state/NetworkState.h"

#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace talvero::common {

namespace {
constexpr qsizetype kMaxPath = 255;

QByteArray lockPath(const QString& path) { return QFile::encodeName(files::NativePath(path.left(kMaxPath))); }

QString thisComputer() { return QSysInfo::machineHostName(); }

// "<computer> <process id> <yyyy-MM-dd hh:mm:ss>", the one line a holder writes.
QByteArray ownerLine()
{
    return (thisComputer() + QLatin1Char(' ') + QString::number(::getpid()) + QLatin1Char(' ')
            + clock::Now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
        .toUtf8();
}

LockOwner parseOwner(const QByteArray& text)
{
    const QStringList parts = QString::fromUtf8(text).trimmed().split(QLatin1Char(' '));
    LockOwner owner;
    if (parts.size() < 3)
        return owner;  // a lock of an older program: no holder to name
    owner.computer = parts.at(0);
    owner.processId = parts.at(1).toLongLong();
    owner.since = parts.mid(2).join(QLatin1Char(' '));
    return owner;
}

QByteArray readAll(const QByteArray& path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.read(256) : QByteArray();
}

bool deadHere(const LockOwner& owner)
{
    return owner.computer == thisComputer() && owner.processId > 0 && owner.processId != ::getpid()
        && ::kill(static_cast<pid_t>(owner.processId), 0) == -1 && errno == ESRCH;
}

// A lock left by a process of this computer that no longer runs is taken away. It is first moved
// aside, so that of two takers only one removes it; a lock that changed meanwhile goes back.
bool removeStale(const QByteArray& path, const QByteArray& seen, const LockOwner& owner)
{
    const QByteArray aside = path + ".stale." + QByteArray::number(::getpid());
    if (::rename(path.constData(), aside.constData()) != 0)
        return false;
    if (readAll(aside) != seen) {
        if (::link(aside.constData(), path.constData()) != 0 && errno != EEXIST)
            return false;
        ::unlink(aside.constData());
        return false;
    }
    ::unlink(aside.constData());
    const QString line = QStringLiteral("Rete bilance: ripreso il blocco lasciato dal processo %1 del computer %2 (dal %3), "
                                        "che non è più attivo")
                             .arg(owner.processId)
                             .arg(owner.computer, owner.since);
    WriteLogApp(line);
    transfer::LogLinesForNextRun << line;
    return true;
}

int openExclusive(const QByteArray& path)
{
    return ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}
}  // namespace

LockOwner ReadLockOwner(const QString& path) { return parseOwner(readAll(lockPath(path))); }

QString LockHolderText(const LockOwner& owner)
{
    if (owner.computer.isEmpty())
        return {};
    return QStringLiteral(" (computer %1, processo %2, dal %3)").arg(owner.computer).arg(owner.processId).arg(owner.since);
}

int32_t AcquireLockFile(const QString& path)
{
    if (basic::Trim(path).isEmpty()) {
        LockHandle = -1;
        return 0;
    }
    if (LockHandle != -1)
        return LockHandle;
    // The exclusive create decides between contenders, on a shared folder as well.
    const QByteArray file = lockPath(path);
    int fd = openExclusive(file);
    if (fd < 0 && errno == EEXIST) {
        const QByteArray seen = readAll(file);
        const LockOwner owner = parseOwner(seen);
        if (deadHere(owner) && removeStale(file, seen, owner))
            fd = openExclusive(file);
    }
    LockHandle = fd < 0 ? -1 : fd;
    if (fd >= 0) {
        const QByteArray line = ownerLine();
        if (::write(fd, line.constData(), static_cast<size_t>(line.size())) < 0) {
            // the lock holds without its owner; only a takeover after a crash needs it
        }
        ::close(fd);
    }
    return LockHandle;
}

int32_t ReleaseLockFile(const QString& path)
{
    int32_t result = 0;
    if (LockHandle != -1)
        result = ::unlink(lockPath(path).constData()) == 0 ? 1 : 0;
    LockHandle = -1;
    return result;
}

}  // namespace talvero::common
