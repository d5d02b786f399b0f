#include "platform/files/FileHold.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace talvero::files {

FileHold::FileHold(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

FileHold::~FileHold()
{
    if (fd_ >= 0)
        ::close(fd_);  // closing gives the hold back
}

}  // namespace talvero::files
