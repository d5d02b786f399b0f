#include "transfer/NetworkRun.h"

#include "transfer/SendToNetworks.h"

namespace talvero::transfer {

namespace {
NetworkRunner& installed()
{
    static NetworkRunner runner;
    return runner;
}
}  // namespace

void SetNetworkRunner(NetworkRunner runner) { installed() = std::move(runner); }

// Without an installed runner the batches reach the real networks.
bool RunNetworks() { return installed() ? installed()() : SendToNetworks(); }

}  // namespace talvero::transfer
