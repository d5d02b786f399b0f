#pragma once

namespace talvero::mainwin {
class WINMAIN;
}

namespace talvero::test {

// The menu windows of every room over `main`, installed as the program does at start.
void InstallEveryMenuWindow(mainwin::WINMAIN& main);

}  // namespace talvero::test
