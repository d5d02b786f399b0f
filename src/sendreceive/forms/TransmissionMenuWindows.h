#pragma once

class QWidget;

namespace talvero::sendreceive {

// Installs the menu handlers of the send and receive selections over the main window, and the
// article send window SENDPLU the article window opens.
void InstallMenuWindows(QWidget& main);

}  // namespace talvero::sendreceive
