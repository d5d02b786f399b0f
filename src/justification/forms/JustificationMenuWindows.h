#pragma once

class QWidget;

namespace talvero::justification {

// Installs the justification window's openings over the main window: the menu item and the
// switch "/GIUSTI" (the weighing terminal, whose whole run is the justification window).
void InstallMenuWindows(QWidget& main);

}  // namespace talvero::justification
