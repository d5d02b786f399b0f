#pragma once
#include <memory>

namespace talvero::mainwin {
class WINMAIN;
}

namespace talvero::app {

// The client's interactive program: the windows every room opens (batch, article side, report,
// lot window dialogs), the main window with its login, its menu rooms, the window switches and
// the report parameter windows over it. main() calls it before the start-up runs; the menu
// wiring test calls it too, so both wire the same.
std::unique_ptr<mainwin::WINMAIN> InstallInteractiveWiring();

}  // namespace talvero::app
