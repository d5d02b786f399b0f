#pragma once
#include <QByteArray>
#include <QtGlobal>

namespace talvero::test {

// The environment's COMPUTERNAME for a test's lifetime; the one before comes back at the end.
class ComputerNameScope final {
public:
    explicit ComputerNameScope(const char* name) : previous_(qgetenv("COMPUTERNAME")) { qputenv("COMPUTERNAME", name); }
    ~ComputerNameScope()
    {
        if (previous_.isNull())
            qunsetenv("COMPUTERNAME");
        else
            qputenv("COMPUTERNAME", previous_);
    }
    ComputerNameScope(const ComputerNameScope&) = delete;
    ComputerNameScope& operator=(const ComputerNameScope&) = delete;

private:
    QByteArray previous_;
};

}  // namespace talvero::test
