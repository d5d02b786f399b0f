#pragma once
#include <cstdint>

namespace talvero::lotwindow {

// What a key pressed in the lot window does (CheckKeyCode): F1 to F12 run the commands 0 to 11
// (F10 the command without a button), Esc the command 4; Enter in the list opens the lot
// selected; Alt+R and Alt+P move to the row field and to the typed weight.
struct LotKey {
    enum Action { None, Command, OpenSelected, FocusRow, FocusTypedWeight };
    Action action = None;
    int index = 0;  // of Command
};
// `keyCode` is a virtual-key code (F1 112, Esc 27, Enter 13, "R" 82, "P" 80).
LotKey CheckKeyCode(int16_t keyCode, bool alt, bool fromList);

}  // namespace talvero::lotwindow
