#include "platform/ui/forms/WholeTitle.h"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

namespace talvero::ui {

namespace {
// The icon, the close button and the margins of the usual window managers' title bars.
constexpr int kTitleBarExtras = 110;
constexpr qreal kTitlePoints = 9.0;
}  // namespace

int TitleBarWidth(const QWidget& window)
{
    // The title bar is drawn by the window manager in its own bold font of about 9 points, whatever
    // the window's own size: its family is the system's sans (wider than Arial) or the window's,
    // and the wider of the two counts.
    QFont own = window.font();
    own.setBold(true);
    own.setPointSizeF(kTitlePoints);
    QFont manager(QStringLiteral("Sans"));
    manager.setBold(true);
    manager.setPointSizeF(kTitlePoints);
    const QString text = window.windowTitle();
    return std::max(QFontMetrics(own).horizontalAdvance(text), QFontMetrics(manager).horizontalAdvance(text))
        + kTitleBarExtras;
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
