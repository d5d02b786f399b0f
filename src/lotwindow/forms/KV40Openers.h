#pragma once

class QWidget;

namespace talvero::lotwindow {

// The four ways to the lot window: the menu item, the vertical menu's item (which keeps a
// department already chosen), the switch "/TRACC" and the weighing terminal's "/KV40".
enum class KV40Opener { Menu, VerticalMenu, Tracc, Terminal };

// Opens the lot window modally over `owner` on the department chosen: with lots per department
// (level 2) the user's traced departments, one taken without asking, more through the department
// dialog, none or the dialog left: no window. At the terminal with lots per department the
// choice comes back each time the window is left, and leaving the choice asks whether the work
// ends; OK ends it (logged off and restarted with TipoScanner 0). True unless a window could
// not open.
bool OpenKV40(QWidget* owner, KV40Opener how);

}  // namespace talvero::lotwindow
