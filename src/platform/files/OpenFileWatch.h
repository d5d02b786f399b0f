#pragma once
#include <QByteArray>
#include <QString>

namespace talvero::files {

// Whether a file held open is still the one its path names: not deleted, renamed away or replaced
// since it was opened. Where the file system is local (Linux), the kernel reports each of those to
// a watch of the open file, and a look at the watch stands for a walk of the path; elsewhere (a
// network share another station writes to, another system) the path is looked up each time.
class OpenFileWatch final {
public:
    OpenFileWatch() = default;
    ~OpenFileWatch();
    OpenFileWatch(const OpenFileWatch&) = delete;
    OpenFileWatch& operator=(const OpenFileWatch&) = delete;

    // Starts watching the file just opened as `handle` (its native descriptor; -1 where there is
    // none) under `path`.
    void start(int handle, const QString& path);
    // False once the file is no longer the one at its path, or when nothing is watched.
    bool stillThere();
    void stop();

private:
    QString path_;
    QByteArray encoded_;  // path_ as the system names it
    bool watching_ = false;
    int notices_ = -1;  // the kernel's notices of the open file, where the file system is local
    unsigned long long device_ = 0, inode_ = 0;
};

}  // namespace talvero::files
