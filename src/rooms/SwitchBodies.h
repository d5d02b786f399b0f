#pragma once
#include <QString>
#include <functional>

namespace talvero::rooms {

// The body of a command-line switch that another subsystem runs (windows, reports, exports, the
// euro phase): true after a good run. Installed by name of the switch's BatchJob word.
using SwitchBody = std::function<bool()>;
void InstallSwitchBody(const QString& batchJob, SwitchBody body);
SwitchBody switchBody(const QString& batchJob);
void ClearSwitchBodies();  // tests

}  // namespace talvero::rooms
