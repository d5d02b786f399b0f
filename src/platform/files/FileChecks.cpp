#include "platform/files/FileChecks.h"

#include "platform/files/NativePath.h"

#include <QFile>

#include <sys/stat.h>

namespace talvero::files {

namespace {
// What the path leads to (a link to a folder is a folder; a dangling link is nothing).
bool entryMode(const QString& path, mode_t& mode)
{
    if (path.isEmpty())
        return false;
    struct stat st {};
    if (::stat(QFile::encodeName(files::NativePath(path)).constData(), &st) != 0)
        return false;
    mode = st.st_mode;
    return true;
}
}  // namespace

bool FileExists(const QString& path)
{
    mode_t mode = 0;
    return entryMode(path, mode) && !S_ISDIR(mode);
}

bool IsDirectory(const QString& path)
{
    mode_t mode = 0;
    return entryMode(path, mode) && S_ISDIR(mode);
}

}  // namespace talvero::files
