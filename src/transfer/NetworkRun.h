#pragma once
#include <functional>

namespace talvero::transfer {

// The network run of a batch: hands the command files to every enabled scale network and has
// their answers interpreted; true when every served network succeeded. The batch calls it once.
using NetworkRunner = std::function<bool()>;

// Installs the runner the batches use (the dispatcher at start-up, a fake network in tests);
// an empty runner restores the default.
void SetNetworkRunner(NetworkRunner runner);
bool RunNetworks();

}  // namespace talvero::transfer
