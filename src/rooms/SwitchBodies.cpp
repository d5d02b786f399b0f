/*
 * Keeps the switch bodies by name in one registry, created on first use so that installing a body
 * does not depend on the order in which globals are initialised.
 */
#include "rooms/SwitchBodies.h"

#include "common/NamedRegistry.h"

namespace talvero::rooms {

namespace {
common::NamedRegistry<SwitchBody>& bodies()
{
    static common::NamedRegistry<SwitchBody> installed;
    return installed;
}
}  // namespace

void InstallSwitchBody(const QString& batchJob, SwitchBody body) { bodies().install(batchJob, std::move(body)); }

SwitchBody switchBody(const QString& batchJob) { return bodies().find(batchJob); }

void ClearSwitchBodies() { bodies().clear(); }

}  // namespace talvero::rooms
