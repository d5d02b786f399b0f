#pragma once
#include <QString>

namespace talvero::mainwin {

// The main window's caption (product name and version), set by the start-up before the settings
// load; the warnings of the start-up steps use it as their title.
inline QString WinMainCaption;

inline void ResetWinMainCaption() { WinMainCaption.clear(); }

}  // namespace talvero::mainwin
