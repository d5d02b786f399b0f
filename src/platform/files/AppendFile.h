#pragma once
#include <QByteArray>
#include <QString>

namespace talvero::files {

// A file kept open for appending while many records go into it: bytes are gathered in memory and
// written in large pieces. A failure raises basic::BasicError (76 path not found, 61 disk full,
// 75 any other) and keeps every byte not yet on disk, so writing again after it neither loses
// nor repeats a byte.
class AppendFile final {
public:
    AppendFile() = default;
    ~AppendFile();
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    // Opens `path` (native) for appending, created when missing; `truncate` empties it first.
    // Opened again after a failure, the bytes still queued for it are kept.
    void open(const QString& path, bool truncate = false);
    bool isOpen() const { return fd_ >= 0; }
    const QString& path() const { return path_; }
    // Queues bytes; they are written once enough have gathered.
    void append(const QByteArray& bytes);
    // Writes every queued byte.
    void flush();
    // Flushes and closes; the file is closed also when the flush fails (the bytes stay queued).
    void close();
    // Closes without writing the queued bytes.
    void discard();
    bool hasPending() const { return !pending_.isEmpty(); }

private:
    void writeOut();
    QString path_;
    QByteArray pending_;
    int fd_ = -1;
};

}  // namespace talvero::files
