#pragma once

class QWidget;

namespace talvero::settings {

// Installs the menu handlers of the settings window and the users window, each modal over the
// main window, and the settings window as the one the service password opens.
void InstallMenuWindows(QWidget& main);

}  // namespace talvero::settings
