#include "common/forms/ScreenUnits.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace talvero::common {

namespace {
constexpr double kTwipsPerInch = 1440.0;

QScreen* screen() { return QGuiApplication::primaryScreen(); }

// The old runtime's whole twips per pixel (15 at 96 dpi).
double twipsPerPixel(double dpi) { return dpi > 0 ? std::nearbyint(kTwipsPerInch / dpi) : 15.0; }
double twipsPerPixelX() { return twipsPerPixel(screen() ? screen()->logicalDotsPerInchX() : 0); }
double twipsPerPixelY() { return twipsPerPixel(screen() ? screen()->logicalDotsPerInchY() : 0); }

QSize& screenSizeSet()
{
    static QSize size;
    return size;
}
}  // namespace

QSize ScreenSize()
{
    if (!screenSizeSet().isEmpty())
        return screenSizeSet();
    return screen() ? screen()->geometry().size() : QSize();
}

void SetScreenSize(const QSize& pixels) { screenSizeSet() = pixels; }

QSize WindowRoom()
{
    const QSize titleAndFrame(2, 40);
    if (!screenSizeSet().isEmpty())
        return screenSizeSet() - titleAndFrame;
    return (screen() ? screen()->availableGeometry().size() : QSize(1024, 768)) - titleAndFrame;
}

void Maximize(QWidget& window)
{
    if (!screenSizeSet().isEmpty()) {
        window.setGeometry(QRect(QPoint(0, 0), screenSizeSet()));
        return;
    }
    if (screen())
        window.resize(screen()->availableGeometry().size());
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

int32_t PixelToTwipX(int32_t pixels) { return static_cast<int32_t>(std::nearbyint(pixels * twipsPerPixelX())); }
int32_t PixelToTwipY(int32_t pixels) { return static_cast<int32_t>(std::nearbyint(pixels * twipsPerPixelY())); }

bool IsScreen640()
{
    const QSize size = ScreenSize();
    if (size.isEmpty())
        return false;
    const double widthTwips = size.width() * twipsPerPixelX();
    return static_cast<int32_t>(widthTwips) == PixelToTwipX(640);
}

}  // namespace talvero::common
