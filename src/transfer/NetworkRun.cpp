#include "transfer/NetworkRun.h"

namespace talvero::transfer {

namespace {
NetworkRunner& installed() {
    static NetworkRunner runner;
    return runner;
}
}  // namespace

void SetNetworkRunner(NetworkRunner runner) { installed() = std::move(runner); }

// Until a dispatcher is installed no network is reached, which is a failed run.
bool RunNetworks() { return installed() ? installed()() : false; }

}  // namespace talvero::transfer
