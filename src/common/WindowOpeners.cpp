#include "common/WindowOpeners.h"

#include <QHash>

namespace talvero::common {

namespace {
QHash<QString, WindowOpener>& openers()
{
    static QHash<QString, WindowOpener> table;
    return table;
}
}  // namespace

void InstallWindowOpener(const QString& name, WindowOpener opener) { openers().insert(name, std::move(opener)); }

bool OpenWindow(const QString& name, QWidget* owner)
{
    const auto it = openers().constFind(name);
    if (it == openers().constEnd() || !*it)
        return false;
    (*it)(owner);
    return true;
}

}  // namespace talvero::common
