#pragma once

namespace talvero::mainwin {

// The window switches ("/COMPANY", "/GMERCE", "/IVA", "/MERC", "/OPER", "/PICKEY", "/PVENDITA",
// "/REPARTI", "/PLU", "/FIXED"): each opens the window of its menu item, owned by the main window,
// and the program ends when it is closed. "/OPER" opens the operators window.
void InstallWindowSwitches();

}  // namespace talvero::mainwin
