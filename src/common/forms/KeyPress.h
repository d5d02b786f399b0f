#pragma once
#include <QChar>
#include <optional>

class QKeyEvent;

namespace talvero::common {

// The character a field's key-press handling receives for a key, if any. Tab and Shift+Tab move
// the focus and never reach it, nor do keys without a text (arrows, function keys) or the
// editing shortcuts held with Ctrl or Alt (select all, copy, paste).
std::optional<QChar> KeyPressChar(const QKeyEvent& key);
// The keys a price field takes: digits, the backspace and the decimal comma.
bool IsPriceKey(QChar c);

}  // namespace talvero::common
