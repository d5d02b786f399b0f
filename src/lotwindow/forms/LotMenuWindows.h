#pragma once

class QWidget;

namespace talvero::lotwindow {

// Installs the lot window's openings over the main window: the menu item and its vertical
// menu's copy, the switches "/TRACC" and "/KV40" (the weighing terminal, whose whole run is the
// lot window), and AskRep as the department choice of the changed-lots report.
void InstallMenuWindows(QWidget& main);

}  // namespace talvero::lotwindow
