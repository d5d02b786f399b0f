#pragma once
#include <QChar>
#include <cstdint>
#include <optional>

class QKeyEvent;

namespace talvero::common {

// The character a field's key-press handling receives for a key, if any. Tab and Shift+Tab move
// the focus and never reach it, nor do keys without a text (arrows, function keys) or the
// editing shortcuts held with Ctrl or Alt (select all, copy, paste).
std::optional<QChar> KeyPressChar(const QKeyEvent& key);
// The virtual-key code of the old windows for a key: F1 to F24 112 to 135, Esc 27, Enter 13, Tab
// 9, letters and digits their capital character, arrows 37 to 40, Shift 16, Ctrl 17, Alt 18; 0 for
// any other key.
int16_t VirtualKeyCode(const QKeyEvent& key);
// The keys a price field takes: digits, the backspace and the decimal comma.
bool IsPriceKey(QChar c);

}  // namespace talvero::common
