#include "common/forms/CenterForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace talvero::common {

namespace {
QRect screenOf(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}
}  // namespace

void CenterForm(QWidget& window)
{
    const QRect screen = screenOf(window);
    const QSize size = window.frameGeometry().size();
    const int left = screen.width() / 2 - size.width() / 2;
    const int top = screen.height() / 2 - size.height() / 2 - size.height() / 10;
    window.move(screen.left() + left, screen.top() + top);
    window.update();
}

void CenterOnScreen(QWidget& window)
{
    const QRect screen = screenOf(window);
    const QSize size = window.frameGeometry().size();
    window.move(screen.left() + (screen.width() - size.width()) / 2,
                screen.top() + (screen.height() - size.height()) / 2);
}

void CenterOnOwner(QWidget& window, const QWidget& owner)
{
    const QRect area = owner.frameGeometry();
    const QSize size = window.frameGeometry().size();
    window.move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
}

void CenterOnOwnerOrScreen(QWidget& window, const QWidget* owner)
{
    if (owner)
        CenterOnOwner(window, *owner);
    else
        CenterOnScreen(window);
}

}  // namespace talvero::common
