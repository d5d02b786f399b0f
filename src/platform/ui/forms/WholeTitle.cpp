#include "platform/ui/forms/WholeTitle.h"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

namespace talvero::ui {

namespace {
// The icon, the close button and the margins of the usual window managers' title bars.
constexpr int kTitleBarExtras = 110;
}  // namespace

int TitleBarWidth(const QWidget& window)
{
    QFont title = window.font();
    title.setBold(true);
    title.setPointSizeF(std::max<qreal>(title.pointSizeF(), 9.0));
    return QFontMetrics(title).horizontalAdvance(window.windowTitle()) + kTitleBarExtras;
}

void KeepTitleWhole(QWidget& window)
{
    const int needed = TitleBarWidth(window);
    if (window.width() >= needed)
        return;
    const bool fixed = window.minimumWidth() == window.maximumWidth();
    window.setMinimumWidth(needed);
    if (fixed)
        window.setMaximumWidth(needed);
    window.resize(needed, window.height());
}

}  // namespace talvero::ui
