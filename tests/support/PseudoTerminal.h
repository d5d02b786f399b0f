#pragma once
#include <QByteArray>
#include <QString>

namespace talvero::test {

// A pseudo-terminal pair: the program opens device() as its serial port, the test reads what
// it wrote from the other end (and keeps the line up between the program's opens).
class PseudoTerminal final {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // Empty when no terminal could be made.
    const QString& device() const { return device_; }
    // Everything written so far and not yet read, waiting up to `quietMs` for more to come.
    QByteArray readAll(int quietMs = 200);
    // Bytes as a peer sends them.
    void write(const QByteArray& bytes);
    // The far end goes, as a cable pulled out: the program's side of the line fails.
    void hangUp();

private:
    int master_ = -1;
    int slave_ = -1;
    QString device_;
};

}  // namespace talvero::test
