#include "common/LockFile.h"

#include "common/TransferLogs.h"
#include "platform/basic/Strings.h"
#include "platform/files/NativePath.h"
#include "state/NetworkState.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace talvero::common {

namespace {
constexpr qsizetype kMaxPath = 255;
constexpr qint64 kEmptyLockSeconds = 10;  // an owner line is written in far less
constexpr qint64 kClockSlackSeconds = 2;  // the owner line's time is cut to the second
const QString kOwnerTime = QStringLiteral("yyyy-MM-dd HH:mm:ss");

int32_t lockMarks = 0;  // the mark of each lock taken: a number that is never -1 or 0

QByteArray lockPath(const QString& path) { return QFile::encodeName(files::NativePath(path.left(kMaxPath))); }

QString thisComputer() { return QSysInfo::machineHostName(); }

// "<computer> <process id> <yyyy-MM-dd hh:mm:ss>", the one line a holder writes.
QByteArray ownerLine()
{
    return (thisComputer() + QLatin1Char(' ') + QString::number(::getpid()) + QLatin1Char(' ')
            + QDateTime::currentDateTime().toString(kOwnerTime))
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

// Seconds since the epoch when this computer started, from /proc/stat.
std::optional<qint64> bootTime()
{
    QFile stat(QStringLiteral("/proc/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray& line : stat.readAll().split('\n'))
        if (line.startsWith("btime "))
            return line.mid(6).trimmed().toLongLong();
    return std::nullopt;
}

// Seconds since the epoch when the process started, from /proc/<pid>/stat (field 22, in clock
// ticks after the boot).
std::optional<qint64> processStart(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    const auto boot = bootTime();
    if (!boot || !stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = stat.readAll();
    const qsizetype name = text.lastIndexOf(')');  // the name may hold blanks and brackets
    const QList<QByteArray> fields = text.mid(name + 2).split(' ');
    constexpr qsizetype kStartTime = 19;  // field 22, counted from field 3
    if (name < 0 || fields.size() <= kStartTime)
        return std::nullopt;
    const long ticks = ::sysconf(_SC_CLK_TCK);
    return *boot + fields.at(kStartTime).toLongLong() / (ticks > 0 ? ticks : 100);
}

// A lock taken before the computer started, or before the process that now has its pid, was
// left by a process that is gone: after a restart low pids come back at once.
bool olderThanItsProcess(const LockOwner& owner)
{
    const QDateTime since = QDateTime::fromString(owner.since, kOwnerTime);
    if (!since.isValid())
        return false;
    const qint64 taken = since.toSecsSinceEpoch();
    const auto boot = bootTime();
    if (boot && taken + kClockSlackSeconds < *boot)
        return true;
    const auto start = processStart(owner.processId);
    return start && taken + kClockSlackSeconds < *start;
}

bool deadHere(const LockOwner& owner)
{
    if (owner.computer != thisComputer() || owner.processId <= 0 || owner.processId == ::getpid())
        return false;
    if (::kill(static_cast<pid_t>(owner.processId), 0) == -1 && errno == ESRCH)
        return true;
    return olderThanItsProcess(owner);
}

// A lock file older than an owner line takes to be written.
bool oldEnough(const QByteArray& path)
{
    const QFileInfo info(QFile::decodeName(path));
    return info.exists() && info.lastModified().secsTo(QDateTime::currentDateTime()) > kEmptyLockSeconds;
}

// An empty lock file: its taker was stopped between the create and the owner line (a program
// that writes the line apart from the create), and it is older than that takes.
bool emptyAndOld(const QByteArray& path, const QByteArray& seen)
{
    return seen.isEmpty() && QFileInfo(QFile::decodeName(path)).size() == 0 && oldEnough(path);
}

// A stale lock is taken away. It is first moved aside, so that of two takers only one removes it;
// a lock that changed meanwhile (or, without owner, is a new one) goes back.
bool removeStale(const QByteArray& path, const QByteArray& seen, bool withOwner)
{
    const QByteArray aside = path + ".stale." + QByteArray::number(::getpid());
    if (::rename(path.constData(), aside.constData()) != 0)
        return false;
    if (readAll(aside) != seen || (!withOwner && !oldEnough(aside))) {
        if (::link(aside.constData(), path.constData()) != 0 && errno != EEXIST)
            return false;
        ::unlink(aside.constData());
        return false;
    }
    ::unlink(aside.constData());
    return true;
}

bool removeStale(const QByteArray& path, const QByteArray& seen, const LockOwner& owner)
{
    if (!removeStale(path, seen, !owner.computer.isEmpty()))
        return false;
    const QString line = owner.computer.isEmpty()
        ? QStringLiteral("Rete bilance: ripreso il blocco vuoto lasciato da un programma interrotto")
        : QStringLiteral("Rete bilance: ripreso il blocco lasciato dal processo %1 del computer %2 (dal %3), "
                         "che non è più attivo")
              .arg(owner.processId)
              .arg(owner.computer, owner.since);
    WriteLogApp(line);
    transfer::LogLinesForNextRun << line;
    return true;
}

// The owner's file that createWithOwner writes before the link: "<lock>.new.<computer>.<pid>".
QByteArray ownFile(const QByteArray& path, const QString& computer, qint64 pid)
{
    return path + ".new." + QFile::encodeName(computer) + '.' + QByteArray::number(pid);
}

// A taker killed before it removed its own file leaves it beside the lock: the files of this
// computer's processes that are gone are removed (another computer's cannot be judged).
void removeLeftOwnFiles(const QByteArray& path)
{
    const QFileInfo lock(QFile::decodeName(path));
    const QString prefix = lock.fileName() + QStringLiteral(".new.") + thisComputer() + QLatin1Char('.');
    const QDir folder = lock.dir();
    for (const QFileInfo& left : folder.entryInfoList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        bool number = false;
        LockOwner owner{thisComputer(), left.fileName().mid(prefix.size()).toLongLong(&number),
                        left.lastModified().toString(kOwnerTime)};
        if (number && left.fileName().startsWith(prefix) && deadHere(owner))
            ::unlink(ownFile(path, owner.computer, owner.processId).constData());
    }
}

bool writeAllSynced(int fd, const QByteArray& bytes)
{
    const bool written = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
    return ::fsync(fd) == 0 && written;
}

// Creates the lock with its owner line in one step: the line is written and synced in a file of
// this process, which is then linked under the lock's name (the link fails when the lock
// exists), so a lock file always names its owner. Where the folder cannot link (some shared
// folders), the exclusive create with the line written and synced after it.
bool createWithOwner(const QByteArray& path)
{
    const QByteArray line = ownerLine();
    const QByteArray own = ownFile(path, thisComputer(), ::getpid());
    const int fd = ::open(own.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd >= 0) {
        const bool written = writeAllSynced(fd, line);
        ::close(fd);
        const int linked = written ? ::link(own.constData(), path.constData()) : -1;
        const int linkError = errno;
        ::unlink(own.constData());
        if (linked == 0)
            return true;
        if (written && linkError == EEXIST) {
            errno = EEXIST;
            return false;
        }
    }
    const int lock = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (lock < 0)
        return false;
    if (!writeAllSynced(lock, line)) {
        // the lock holds without its owner; a later taker sees an empty lock
    }
    ::close(lock);
    return true;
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
    bool taken = createWithOwner(file);
    if (!taken && errno == EEXIST) {
        const QByteArray seen = readAll(file);
        const LockOwner owner = parseOwner(seen);
        if ((deadHere(owner) || emptyAndOld(file, seen)) && removeStale(file, seen, owner))
            taken = createWithOwner(file);
    }
    removeLeftOwnFiles(file);
    LockHandle = taken ? ++lockMarks : -1;
    return LockHandle;
}

bool RemoveOwnerlessLock(const QString& path, bool (*namesOwner)(const QByteArray&), const QString& line)
{
    const QByteArray file = lockPath(path);
    const QByteArray seen = readAll(file);
    if (namesOwner(seen) || !oldEnough(file) || !removeStale(file, seen, false))
        return false;
    WriteLogApp(line);
    return true;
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
