#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>

namespace talvero::test {

// A peer program of a test (a simulated scale line, an FTP server): started with its arguments,
// it tells on its first output line where it listens, and ends when its input does, at the
// latest when the object goes.
class PeerProcess final {
public:
    PeerProcess(const QString& program, const QStringList& arguments);
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    // The first line the peer wrote, trimmed; empty when it did not start.
    const QString& firstLine() const { return firstLine_; }

private:
    QProcess process_;
    QString firstLine_;
};

}  // namespace talvero::test
