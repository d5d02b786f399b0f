#pragma once
#include <functional>

namespace talvero::transfer {

// The network run of a batch: hands the command files to every enabled scale network and has
// their answers interpreted; true when every served network succeeded. The batch calls it once.
using NetworkRunner = std::function<bool()>;

// Installs another runner (a fake network in tests); an empty runner restores the default, the
// dispatcher SendToNetworks.
void SetNetworkRunner(NetworkRunner runner);
bool RunNetworks();

}  // namespace talvero::transfer
