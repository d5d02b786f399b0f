#include "common/forms/KeyPress.h"

#include <QKeyEvent>

namespace talvero::common {

std::optional<QChar> KeyPressChar(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || key.text().isEmpty()
        || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return std::nullopt;
    return key.text().at(0);
}

bool IsPriceKey(QChar c) { return c.isDigit() || c == QLatin1Char('\b') || c == QLatin1Char(','); }

}  // namespace talvero::common
