#pragma once
#include "support/PeerProcess.h"

namespace talvero::test {

// The simulated scale network on a W6 serial line: "talvero-scalesim --seriale" serving a network
// folder over a new pseudo-terminal, ended with the object.
class SerialScaleSim final {
public:
    explicit SerialScaleSim(const QString& networkFolder);
    // The terminal's device, empty when the simulator did not start.
    const QString& device() const { return process_.firstLine(); }

private:
    PeerProcess process_;
};

}  // namespace talvero::test
