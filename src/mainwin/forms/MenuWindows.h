#pragma once

namespace talvero::mainwin {

class WINMAIN;

// Installs the menu handlers of the windows built so far (each opened modally over the main
// window), the transmission windows, service mode and the program end; later windows install
// theirs by item name.
void InstallMenuWindows(WINMAIN& main);

}  // namespace talvero::mainwin
