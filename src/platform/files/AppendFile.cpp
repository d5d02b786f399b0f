#include "platform/files/AppendFile.h"

#include "platform/basic/BasicError.h"
#include "platform/files/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace talvero::files {

namespace {
constexpr qsizetype kWriteAt = 1 << 16;

[[noreturn]] void raise(int error)
{
    if (error == ENOENT || error == ENOTDIR)
        throw basic::BasicError(err::PathNotFound, QStringLiteral("Impossibile trovare il percorso"));
    if (error == ENOSPC)
        throw basic::BasicError(61, QStringLiteral("Disco pieno"));
    throw basic::BasicError(err::PathFileAccess, QStringLiteral("Errore di accesso al percorso/file"));
}
}  // namespace

AppendFile::~AppendFile() { discard(); }

void AppendFile::open(const QString& path, bool truncate)
{
    // Opening the same file again (after a failure) keeps the bytes still to be written.
    if (path != path_)
        pending_.clear();
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    path_ = path;
    int flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC;
    if (truncate)
        flags |= O_TRUNC;
    fd_ = ::open(QFile::encodeName(path).constData(), flags, 0666);
    if (fd_ < 0)
        raise(errno);
}

void AppendFile::append(const QByteArray& bytes)
{
    // One buffer for the life of the file, room for a write and the piece that fills it: appends
    // of a few hundred bytes copy only themselves, never the bytes held before.
    if (pending_.capacity() < kWriteAt)
        pending_.reserve(kWriteAt + kWriteAt / 4);
    pending_.append(bytes);
    if (pending_.size() >= kWriteAt)
        writeOut();
}

void AppendFile::flush()
{
    if (!pending_.isEmpty())
        writeOut();
}

void AppendFile::writeOut()
{
    if (fd_ < 0)
        raise(EBADF);
    qsizetype done = 0;
    while (done < pending_.size()) {
        const ssize_t n = ::write(fd_, pending_.constData() + done, static_cast<size_t>(pending_.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            pending_.remove(0, done);
            raise(error);
        }
        done += n;
    }
    pending_.truncate(0);  // the buffer stays for the next bytes
}

void AppendFile::close()
{
    if (fd_ < 0)
        return;
    try {
        flush();
    } catch (...) {
        ::close(fd_);
        fd_ = -1;
        throw;
    }
    const int result = ::close(fd_);
    fd_ = -1;
    if (result != 0)
        raise(errno);
}

void AppendFile::discard()
{
    pending_.clear();
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

}  // namespace talvero::files
