#pragma once
#include <QSize>
#include <cstdint>

class QWidget;

namespace talvero::common {

// Pixels of the primary screen in twips (1/1440 inch), rounded with ties to even.
int32_t PixelToTwipX(int32_t pixels);
int32_t PixelToTwipY(int32_t pixels);
// The primary screen's size in pixels, or the size a test set in its place.
QSize ScreenSize();
// Tests: the screen the windows see from now on (640 x 480, 800 x 600); an empty size gives the
// real screen back.
void SetScreenSize(const QSize& pixels);
// The largest window the screen holds with the title bar and frame a window manager adds: the
// screen's free area (its panels left out), or the screen a test set.
QSize WindowRoom();
// The window as large as the screen: maximised on the real screen, sized to the screen a test set.
void Maximize(QWidget& window);
// True when the screen's width in twips equals PixelToTwipX(640): the 640 x 480 layouts apply.
bool IsScreen640();

}  // namespace talvero::common
