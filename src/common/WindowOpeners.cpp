#include "common/WindowOpeners.h"

#include "common/NamedRegistry.h"

namespace talvero::common {

namespace {
NamedRegistry<WindowOpener>& openers()
{
    static NamedRegistry<WindowOpener> table;
    return table;
}
}  // namespace

void InstallWindowOpener(const QString& name, WindowOpener opener) { openers().install(name, std::move(opener)); }

bool OpenWindow(const QString& name, QWidget* owner)
{
    const WindowOpener opener = openers().find(name);
    if (!opener)
        return false;
    opener(owner);
    return true;
}

}  // namespace talvero::common
