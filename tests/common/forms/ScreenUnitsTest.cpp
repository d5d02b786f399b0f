#include "common/forms/ScreenUnits.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

using namespace talvero::common;

TEST(ScreenUnits, PixelsToTwipsFollowTheScreen)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const int perPixel = qRound(1440.0 / screen->logicalDotsPerInchX());
    EXPECT_EQ(PixelToTwipX(640), 640 * perPixel);
    EXPECT_EQ(PixelToTwipY(0), 0);
    EXPECT_EQ(PixelToTwipX(-2), -2 * perPixel);
    EXPECT_EQ(IsScreen640(), screen->geometry().width() == 640);
}
