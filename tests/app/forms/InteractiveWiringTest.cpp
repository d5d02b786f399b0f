// The client's interactive program as main() wires it: every item of the main window's menu bar
// and of its vertical menu has its handler, so no item the program shows stays greyed for a
// handler line forgotten in its room, and the lot window has its dialogs.
#include "app/InteractiveWiring.h"
#include "common/forms/FormsTestKit.h"
#include "common/forms/TypedRoad.h"
#include "lotwindow/forms/LotWindowDialogs.h"
#include "mainwin/DemoProgram.h"
#include "mainwin/StartUp.h"
#include "mainwin/forms/WINMAIN.h"
#include "masters/frame/forms/MasterWindow.h"
#include "rooms/LoginWindow.h"
#include "rooms/MenuTable.h"
#include "rooms/SwitchBodies.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolBox>

#include <gtest/gtest.h>

namespace talvero::app {
namespace {

class InteractiveWiringTest : public ::testing::Test {
protected:
    ~InteractiveWiringTest() override
    {
        // The window is gone: nothing may keep a handler over it.
        window.reset();
        rooms::ClearMenuHandlers();
        rooms::ClearSwitchBodies();
        rooms::ShowLoginWindow = {};
        lotwindow::SetLotWindowDialogs(nullptr);
    }

    std::unique_ptr<mainwin::WINMAIN> window = InstallInteractiveWiring();
};

TEST_F(InteractiveWiringTest, EveryMenuAndVerticalItemHasItsHandler)
{
    for (const auto& [name, action] : window->Menu) {
        const rooms::MenuItemDef* item = rooms::FindMenuItem(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        if (item->kind == rooms::MenuKind::Item) {
            EXPECT_TRUE(rooms::menuHandler(name)) << "menu item without a handler: " << name.toStdString();
        }
    }
    const auto& buttons = window->VerticalMenu1->Items;
    for (const auto& entry : rooms::VerticalItems()) {
        const QString where =
            QStringLiteral("vertical item %1/%2 (%3)").arg(entry.group).arg(entry.item).arg(QString::fromLatin1(entry.handler));
        EXPECT_TRUE(rooms::menuHandler(QString::fromLatin1(entry.handler))) << "without a handler: " << where.toStdString();
        // A shown item is a button of the bar, enabled by its handler.
        if (entry.caption) {
            const auto button = buttons.find({entry.group, entry.item});
            ASSERT_NE(button, buttons.end()) << where.toStdString();
            EXPECT_TRUE(button->second->isEnabled()) << "greyed: " << where.toStdString();
        }
    }
    // The lot window's keys open the program's own dialogs.
    EXPECT_NE(dynamic_cast<lotwindow::ShownLotWindowDialogs*>(lotwindow::InstalledLotWindowDialogs()), nullptr);
}

// The wired window on the demo shop as a user reaches it: a master window opened from the menu bar
// by its access keys, another from its vertical button, each left by its own "&Esci".
class WiredWindowOnTheDemoShop : public InteractiveWiringTest {
protected:
    WiredWindowOnTheDemoShop() { shop.open(); }
    // The master window the road brings up: its name, then left by Alt+E.
    void leaves(test::TypedRoad& road, QString& opened)
    {
        road.onWindow([&opened](QWidget& w) {
            opened = w.objectName();
            test::SaveScreen(w, QStringLiteral("InteractiveWiring-") + opened);
            test::Accelerator(w, 'e');
        });
    }

    test::DemoProgram demo;
    test::OpenedDemoShop shop{demo};
};

TEST_F(WiredWindowOnTheDemoShop, AMenuItemByItsKeysAndAVerticalButtonOpenTheirWindows)
{
    window->setWindowTitle(mainwin::MainCaption());  // as main() does once the start has run
    window->resize(800, 600);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(test::OffTheScreen(*window, QSize(800, 600)), QStringList{});
    test::SaveScreen(*window, QStringLiteral("InteractiveWiring-800x600"));

    // Alt+A, N (Anagrafiche), R (Reparti).
    test::TypedRoad road;
    QString opened;
    leaves(road, opened);
    QTest::keyClick(window.get(), Qt::Key_A, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    test::SaveScreen(*QApplication::activePopupWidget(), QStringLiteral("InteractiveWiring-Archivi"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_N);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_R);
    EXPECT_EQ(opened, QStringLiteral("REPARTI"));
    EXPECT_FALSE(road.pending());

    // The VAT rates' button of the vertical menu's second group.
    opened.clear();
    leaves(road, opened);
    window->VerticalMenu1->Groups->setCurrentIndex(1);
    test::Click(*window->VerticalMenu1->Items.at({2, 1}));
    EXPECT_EQ(opened, QStringLiteral("IVA"));
    EXPECT_FALSE(road.pending());
    EXPECT_EQ(road.boxes, QStringList{});
    EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace talvero::app
