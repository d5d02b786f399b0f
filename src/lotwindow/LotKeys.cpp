/*
 * Maps a key press to a lot window action without touching the window, leaving the caller to carry
 * it out.
 */
#include "lotwindow/LotKeys.h"

namespace talvero::lotwindow {

LotKey CheckKeyCode(int16_t keyCode, bool alt, bool fromList)
{
    constexpr int16_t kEnter = 13, kEscape = 27, kF1 = 112, kF12 = 123, kP = 80, kR = 82;
    // The distance from F1 is the command index: F9 is 120, so it gives 8.
    if (keyCode >= kF1 && keyCode <= kF12)
        return {LotKey::Command, keyCode - kF1};
    switch (keyCode) {
    // The same command as F5, leaving the window.
    case kEscape: return {LotKey::Command, 4};
    case kEnter: return fromList ? LotKey{LotKey::OpenSelected} : LotKey{};
    case kR: return alt ? LotKey{LotKey::FocusRow} : LotKey{};
    case kP: return alt ? LotKey{LotKey::FocusTypedWeight} : LotKey{};
    default: return {};
    }
}

}  // namespace talvero::lotwindow
