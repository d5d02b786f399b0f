/*
 * Checks the main window's caption, status bar and layout, and its size when shown maximised. The
 * fixture registers a real QtUi as the program's dialogs and sets the global caption before a test
 * builds its own window. Both are undone once that window is gone.
 */
#include "common/forms/FormsTestKit.h"
#include "mainwin/StartUp.h"
#include "mainwin/forms/WINMAIN.h"
#include "platform/ui/forms/QtUi.h"
#include "state/WinMainCaption.h"

#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace talvero::mainwin {
namespace {

class WINMAINTest : public ::testing::Test {
protected:
    ui::QtUi dialogs;
    WINMAINTest()
    {
        ui::setUi(&dialogs);
        WinMainCaption = MainCaption();
    }
    ~WINMAINTest() override
    {
        // The registered pointer must go before dialogs is destroyed, which happens right after
        // this body.
        ui::setUi(nullptr);
        WinMainCaption.clear();
    }
};

TEST_F(WINMAINTest, CaptionStatusBarAndTheVerticalMenuBesideThePicture)
{
    WINMAIN window;
    window.resize(1024, 700);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("TALVERO 4.2.4 - Talvero Sistemi"));
    ui::SetStatusText(1, QStringLiteral("Pronto"));
    // Status panel 1 is Panels[0]: the call counts from 1, the array from 0.
    EXPECT_EQ(window.Panels[0]->text(), QStringLiteral("Pronto"));
    EXPECT_EQ(window.VerticalMenu1->x(), 0);
    EXPECT_EQ(window.Image1->x(), window.VerticalMenu1->width());
    // Menu and picture together fill the width, with neither gap nor overlap.
    EXPECT_EQ(window.Image1->x() + window.Image1->width(), window.centralWidget()->width());
    test::SaveScreen(window, QStringLiteral("WINMAIN"));
}

// Without a window manager nobody maximises the window: it has the screen's size already.
TEST_F(WINMAINTest, ShownMaximisedWithTheScreensSizeAsItsOwn)
{
    WINMAIN window;
    window.ShowMaximised();
    const QSize screen = window.screen()->availableGeometry().size();
    EXPECT_EQ(window.normalGeometry().size(), screen);
    EXPECT_EQ(window.size(), screen);
}

}  // namespace
}  // namespace talvero::mainwin
