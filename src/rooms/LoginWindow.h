#pragma once
#include <functional>

namespace talvero::rooms {

// Shows the login window modally (installed by the windows layer); it leaves the identified
// user in UtenteCorrente, or the empty text.
inline std::function<void()> ShowLoginWindow;

}  // namespace talvero::rooms
