#include "platform/files/OpenFileWatch.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/vfs.h>
#endif

namespace talvero::files {

namespace {

#ifdef Q_OS_LINUX
// File systems whose every change goes through this kernel, so that a watch sees it. Any other
// (a network share, a user-space file system) is looked at by its path.
bool isLocalFileSystem(int handle)
{
    struct statfs fs {};
    if (::fstatfs(handle, &fs) != 0)
        return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53:  // ext2, ext3, ext4
    case 0x58465342:  // xfs
    case 0x9123683E:  // btrfs
    case 0x01021994:  // tmpfs
    case 0x794C7630:  // overlayfs
    case 0xF2F52010:  // f2fs
    case 0x2FC12FC1:  // zfs
        return true;
    default: return false;
    }
}

// A watch of the open file itself (through its descriptor, whatever its path names now) for a
// change of its links (a deletion, a rename over it) and a rename away; -1 when none can be made.
int watchOpenFile(int handle)
{
    if (handle < 0 || !isLocalFileSystem(handle))
        return -1;
    const int notices = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (notices < 0)
        return -1;
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(handle);
    if (::inotify_add_watch(notices, self.constData(), IN_ATTRIB | IN_MOVE_SELF | IN_DELETE_SELF) < 0) {
        ::close(notices);
        return -1;
    }
    return notices;
}
#endif

}  // namespace

OpenFileWatch::~OpenFileWatch() { stop(); }

void OpenFileWatch::start(int handle, const QString& path)
{
    stop();
    path_ = path;
    encoded_ = QFile::encodeName(path);
    watching_ = true;
#ifdef Q_OS_UNIX
    struct stat held {};
    if (handle >= 0 && ::fstat(handle, &held) == 0) {
        device_ = held.st_dev;
        inode_ = held.st_ino;
    }
#endif
#ifdef Q_OS_LINUX
    notices_ = watchOpenFile(handle);
#else
    Q_UNUSED(handle);
#endif
}

bool OpenFileWatch::stillThere()
{
    if (!watching_)
        return false;
#ifdef Q_OS_LINUX
    if (notices_ >= 0) {
        // Any notice (or a read that fails otherwise than for want of one) means a change.
        char notice[sizeof(inotify_event) + 256];
        return ::read(notices_, notice, sizeof notice) < 0 && errno == EAGAIN;
    }
#endif
#ifdef Q_OS_UNIX
    struct stat now {};
    return ::stat(encoded_.constData(), &now) == 0 && now.st_dev == device_ && now.st_ino == inode_;
#else
    // An open file cannot be deleted here: the ones who delete it close it first.
    return QFile::exists(path_);
#endif
}

void OpenFileWatch::stop()
{
#ifdef Q_OS_LINUX
    if (notices_ >= 0)
        ::close(notices_);
#endif
    notices_ = -1;
    watching_ = false;
}

}  // namespace talvero::files
