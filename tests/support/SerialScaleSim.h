#pragma once
#include <QProcess>
#include <QString>

namespace talvero::test {

// The simulated scale network on a W6 serial line: "talvero-scalesim --seriale" serving a network
// folder over a new pseudo-terminal, ended with the object.
class SerialScaleSim final {
public:
    explicit SerialScaleSim(const QString& networkFolder);
    ~SerialScaleSim();
    SerialScaleSim(const SerialScaleSim&) = delete;
    SerialScaleSim& operator=(const SerialScaleSim&) = delete;

    // The terminal's device, empty when the simulator did not start.
    const QString& device() const { return device_; }

private:
    QProcess process_;
    QString device_;
};

}  // namespace talvero::test
