#pragma once
#include <QString>
#include <cstdint>
#include <functional>

namespace talvero::transfer {
class CommandSink;
}

namespace talvero::mainwin {

// Services the jobs call that other subsystems provide; each subsystem installs its own at
// program start. A job whose service is not installed says so and fails (see Jobs.cpp).
using Builder = std::function<bool(transfer::CommandSink& batch)>;
struct LaterServices {
    Builder Command269;  // traceability columns per article
    Builder Command288;  // short-code assignments
    // The lot upkeep of `mode` (0 dates and weights, 1 weights, 2 dates, 3 none); then, at a
    // traceability level above 0, queues the lot commands into the batch the caller has begun
    // and returns true; at level 0 it queues nothing and returns false.
    std::function<bool(int16_t mode, transfer::CommandSink& batch)> UpdateLotti;
};
LaterServices& laterServices();

// The body of a command-line switch that another subsystem runs (windows, reports, exports, the
// euro phase): true after a good run. Installed by name of the switch's BatchJob word.
using SwitchBody = std::function<bool()>;
void InstallSwitchBody(const QString& batchJob, SwitchBody body);
SwitchBody switchBody(const QString& batchJob);
void ClearSwitchBodies();  // tests

}  // namespace talvero::mainwin
