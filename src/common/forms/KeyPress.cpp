/*
 * Translates Qt key events into the characters and numeric key codes that key handling in the
 * manner of the old windows works with.
 */
#include "common/forms/KeyPress.h"

#include <QKeyEvent>

namespace talvero::common {

std::optional<QChar> KeyPressChar(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || key.text().isEmpty()
        || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return std::nullopt;
    // A key whose text has several characters gives only the first.
    return key.text().at(0);
}

bool IsPriceKey(QChar c) { return c.isDigit() || c == QLatin1Char('\b') || c == QLatin1Char(','); }

int16_t VirtualKeyCode(const QKeyEvent& key)
{
    const int k = key.key();
    // Qt numbers the function keys consecutively, so F5 gives 112 + 4 = 116.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return int16_t(112 + (k - Qt::Key_F1));
    // Qt's values for these keys equal their ASCII codes, so A gives 65 with or without Shift.
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return int16_t(k);
    switch (k) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: return 0;
    }
}

}  // namespace talvero::common
