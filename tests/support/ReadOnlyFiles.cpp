#include "support/ReadOnlyFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <linux/capability.h>
#include <sys/prctl.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace talvero::test {

namespace {
constexpr uid_t kNobody = 65534;

void chmodPath(const QString& path, mode_t mode) { ::chmod(QFile::encodeName(path).constData(), mode); }
}  // namespace

bool RunBoundByPermissions(const std::function<bool()>& work)
{
    if (::geteuid() != 0)
        return work();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const bool dropped = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
        ::_exit(dropped && work() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BindByPermissions(QProcess& process)
{
    process.setChildProcessModifier([] {
        ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
        ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
    });
}

ReadOnlyFolder::ReadOnlyFolder(const QString& folder) : folder_(folder) { chmodPath(folder_, 0555); }
ReadOnlyFolder::~ReadOnlyFolder() { chmodPath(folder_, 0755); }

void MakeFileWritable(const QString& file) { chmodPath(file, 0666); }
void MakeFileReadOnly(const QString& file) { chmodPath(file, 0444); }

}  // namespace talvero::test
