#include "common/LockFile.h"

#include "platform/basic/Strings.h"
#include "platform/files/NativePath.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace talvero::common {

namespace {
constexpr qsizetype kMaxPath = 255;

QByteArray lockPath(const QString& path) { return QFile::encodeName(files::NativePath(path.left(kMaxPath))); }
}  // namespace

int32_t AcquireLockFile(const QString& path)
{
    if (basic::Trim(path).isEmpty()) {
        LockHandle = -1;
        return 0;
    }
    if (LockHandle != -1)
        return LockHandle;
    // The exclusive create decides between contenders, on a shared folder as well.
    const int fd = ::open(lockPath(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    LockHandle = fd < 0 ? -1 : fd;
    if (fd >= 0)
        ::close(fd);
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
