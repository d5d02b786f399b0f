#pragma once

class QWidget;

namespace talvero::masters {

// Installs the menu handlers of the master windows (articles, departments, code tables, keys,
// scales, texts, traceability tables, the service tables and the service password), each
// opened over the main window.
void InstallMenuWindows(QWidget& main);

}  // namespace talvero::masters
