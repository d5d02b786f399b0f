#pragma once
#include <QString>
#include <functional>

class QProcess;

namespace talvero::test {

// Runs the work as a user whom file permissions bind: in a child process as "nobody" when the
// tests run as root (root writes past any permission), else in this process. The work's answer
// comes back through the child's exit code; a child that crashes answers false.
bool RunBoundByPermissions(const std::function<bool()>& work);

// The process, once started, bound by file permissions even as root: it starts without the
// capabilities that override them (the read-only folders of the child's own user then hold).
void BindByPermissions(QProcess& process);

// The folder read-only for everyone while the scope lives; afterwards writable by its owner and
// open to everyone else ("nobody" reaches the files inside).
class ReadOnlyFolder final {
public:
    explicit ReadOnlyFolder(const QString& folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    QString folder_;
};
// A file everyone may write, or only read.
void MakeFileWritable(const QString& file);
void MakeFileReadOnly(const QString& file);

}  // namespace talvero::test
