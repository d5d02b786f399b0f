#include "mainwin/SwitchBodies.h"

#include <QHash>

namespace talvero::mainwin {

namespace {
QHash<QString, SwitchBody>& bodies()
{
    static QHash<QString, SwitchBody> installed;
    return installed;
}
}  // namespace

void InstallSwitchBody(const QString& batchJob, SwitchBody body) { bodies().insert(batchJob, std::move(body)); }

SwitchBody switchBody(const QString& batchJob) { return bodies().value(batchJob); }

void ClearSwitchBodies() { bodies().clear(); }

}  // namespace talvero::mainwin
