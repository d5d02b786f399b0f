#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace talvero::common {

// A window of one room that the windows of other rooms open (the settings window from the
// service password, the transfer log from the scanner window), by the window's name: its room
// installs the opener at program start; the opener shows the window modally over `owner`.
using WindowOpener = std::function<void(QWidget* owner)>;
void InstallWindowOpener(const QString& name, WindowOpener opener);
// Shows the window of that name over `owner`; false, showing nothing, when none is installed.
bool OpenWindow(const QString& name, QWidget* owner);

}  // namespace talvero::common
