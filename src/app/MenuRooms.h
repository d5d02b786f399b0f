#pragma once

namespace talvero::mainwin {
class WINMAIN;
}

namespace talvero::app {

// The menu's windows over `window`, room by room: each room installs the handlers of its own
// windows. The program calls it at start, the window tests that open the menu call it too.
void InstallMenuRooms(mainwin::WINMAIN& window);

}  // namespace talvero::app
