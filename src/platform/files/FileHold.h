#pragma once
#include <QString>

namespace talvero::files {

// A hold of one file for this process alone, among the processes that ask for it the same way:
// taken at once or not at all, given back when the hold ends or the process does (a killed
// process leaves nothing behind). The file is only opened for reading; readers that do not ask
// are not held back.
class FileHold final {
public:
    explicit FileHold(const QString& path);
    ~FileHold();
    FileHold(const FileHold&) = delete;
    FileHold& operator=(const FileHold&) = delete;

    // False when another process holds the file (or it cannot be opened).
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace talvero::files
