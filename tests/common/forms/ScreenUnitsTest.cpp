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

TEST(ScreenUnits, TheTerminalLayoutTakesExactly640Pixels)
{
    for (const auto& [width, is640] : {std::pair{640, true}, std::pair{639, false}, std::pair{641, false}}) {
        SetScreenSize(QSize(width, 480));
        EXPECT_EQ(IsScreen640(), is640) << width;
        EXPECT_EQ(ScreenSize(), QSize(width, 480));
    }
    SetScreenSize({});
    EXPECT_EQ(ScreenSize(), QGuiApplication::primaryScreen()->geometry().size());
}
