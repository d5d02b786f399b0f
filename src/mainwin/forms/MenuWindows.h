#pragma once

namespace talvero::mainwin {

class WINMAIN;

// Installs the main window's own menu handlers: the scale utilities and the reports, the euro
// settings (modal over the main window) and the program end. Every other room installs the
// handlers of its windows with its own InstallMenuWindows, which the program calls at start.
void InstallMenuWindows(WINMAIN& main);

}  // namespace talvero::mainwin
