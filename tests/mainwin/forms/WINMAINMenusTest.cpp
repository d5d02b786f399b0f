// The main window's menu bar and vertical menu as the user sees them, before and in service mode.
#include "common/forms/FormsTestKit.h"
#include "app/MenuRooms.h"
#include "mainwin/forms/WINMAIN.h"
#include "mainwin/StartUp.h"
#include "rooms/MenuTable.h"
#include "state/ServiceMode.h"
#include "state/WinMainCaption.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBox>
#include <gtest/gtest.h>

namespace talvero::mainwin {
namespace {

// Each test gets its own window with the menu handlers installed. Handlers, service mode and
// WinMainCaption are global, so the destructor resets them for the next test. Its body runs before
// the members are destroyed, so the handlers are cleared while the window still exists.
class WINMAINMenusTest : public ::testing::Test {
protected:
    WINMAINMenusTest()
    {
        // The window member is built before this body runs, so the caption is set after its
        // construction but before it is shown.
        WinMainCaption = MainCaption();
        app::InstallMenuRooms(window);
        window.resize(1000, 700);
        window.show();
    }
    ~WINMAINMenusTest() override
    {
        rooms::ClearMenuHandlers();
        rooms::SetServiceMode(false);
        WinMainCaption.clear();
    }
    QMenu* menu(const char* name) { return window.findChild<QMenu*>(QString::fromLatin1(name)); }
    // The window with one menu of the bar and, when given, a submenu of it open.
    void saveWithMenu(const char* top, const char* sub, const QString& screen)
    {
        // A failed ASSERT here leaves only this helper: the calling test goes on.
        QMenu* open = menu(top);
        ASSERT_NE(open, nullptr);
        // popup() returns at once, unlike exec(), so the open menu can be saved and hidden by the
        // lines that follow.
        open->popup(window.mapToGlobal(window.menuBar()->actionGeometry(open->menuAction()).bottomLeft()));
        if (sub) {
            QMenu* child = menu(sub);
            open->setActiveAction(child->menuAction());
            child->popup(open->mapToGlobal(open->actionGeometry(child->menuAction()).topRight()));
            test::SaveScreen(*child, screen + QStringLiteral("_sub"));
            child->hide();
        }
        test::SaveScreen(*open, screen);
        open->hide();
    }

    test::RecordingUi ui;
    WINMAIN window;
};

TEST_F(WINMAINMenusTest, TheBarFollowsTheTableAndServiceMode)
{
    QStringList bar;
    // Hidden menus are left out: "Ut&enti" stays invisible until the access key test shows it, so
    // it is missing from the expected list.
    for (QAction* action : window.menuBar()->actions())
        if (action->isVisible())
            bar << action->text();
    EXPECT_EQ(bar, (QStringList{"&Archivi", "&Rapporti", "&Trasmissioni", "&Utilità", "&Esci"}));
    EXPECT_FALSE(window.Menu.at(QStringLiteral("mnuTrs"))->isEnabled());
    EXPECT_FALSE(window.Menu.at(QStringLiteral("mnuUtlBlk"))->isEnabled());
    EXPECT_TRUE(window.Menu.at(QStringLiteral("mnuUtlSbl"))->isEnabled());
    EXPECT_TRUE(window.Menu.at(QStringLiteral("mnuTabIVA"))->isEnabled());
    EXPECT_TRUE(window.Menu.at(QStringLiteral("mnuTabTrc"))->isEnabled());
    EXPECT_TRUE(window.Menu.at(QStringLiteral("mnuTrcCat"))->isEnabled());
    EXPECT_TRUE(window.Menu.at(QStringLiteral("mnuTrcGiu"))->isEnabled());
    test::SaveScreen(window, QStringLiteral("WINMAIN_menus"));
    saveWithMenu("mnuArc", "mnuTab", QStringLiteral("WINMAIN_menu_Archivi"));
    saveWithMenu("mnuUtl", "mnuUtlSrv", QStringLiteral("WINMAIN_menu_Utilita"));

    // The window is not rebuilt: the actions it already has must follow the switch, as mnuTrs
    // does, disabled above and enabled here.
    rooms::SetServiceMode(true);
    EXPECT_TRUE(window.Menu.at(QStringLiteral("mnuTrs"))->isEnabled());
    EXPECT_TRUE(window.Menu.at(QStringLiteral("mnuUtlSrvM(1)"))->isEnabled());
    EXPECT_TRUE(window.Menu.at(QStringLiteral("mnuUtlSrvM(6)"))->isEnabled());
    EXPECT_TRUE(window.Menu.at(QStringLiteral("mnuUtlSrvM(7)"))->isEnabled());
    saveWithMenu("mnuUtl", "mnuUtlSrv", QStringLiteral("WINMAIN_menu_Service"));
    saveWithMenu("mnuTrs", nullptr, QStringLiteral("WINMAIN_menu_Trasmissioni"));
    rooms::InstallMenuHandler(QStringLiteral("mnuTrcGiu"), [] {});
    EXPECT_TRUE(window.Menu.at(QStringLiteral("mnuTrcGiu"))->isEnabled());
}

TEST_F(WINMAINMenusTest, TheVerticalMenuHasItsFourGroups)
{
    ASSERT_EQ(window.VerticalMenu1->Groups->count(), 4);
    EXPECT_EQ(window.VerticalMenu1->Groups->itemText(3), QStringLiteral("Utilità di servizio"));
    // Items is keyed by group and item counted from 1, while the pages of Groups count from 0:
    // group 4 is page 3.
    EXPECT_TRUE(window.VerticalMenu1->Items.at({4, 1})->isEnabled());
    // An item is enabled exactly when its handler is installed.
    for (const auto& def : rooms::VerticalItems()) {
        // The table may name items that have no button in this window; at() would throw for them.
        if (!window.VerticalMenu1->Items.count({def.group, def.item}))
            continue;
        EXPECT_EQ(window.VerticalMenu1->Items.at({def.group, def.item})->isEnabled(),
                  bool(rooms::menuHandler(QString::fromLatin1(def.handler))))
            << def.group << "," << def.item;
    }
    EXPECT_EQ(window.VerticalMenu1->Items.count({3, 6}), 0u);
    test::SaveScreen(window, QStringLiteral("WINMAIN_vertical"));
    window.VerticalMenu1->Groups->setCurrentIndex(3);
    test::SaveScreen(window, QStringLiteral("WINMAIN_vertical_utilita"));
    // Without service mode the vertical lock answers with its message.
    window.VerticalMenu1->Items.at({4, 1})->click();
    // Each entry is "title|text". Comparing the whole list also proves that the click raised one
    // box and no other.
    EXPECT_EQ(ui.boxes, QStringList{QStringLiteral("Messaggio di servizio|Funzione Service non abilitata.")});
}

// "Ut&enti" and "&Esci" share Alt+E: the first press goes to "Ut&enti", the first of them in the bar
// (its window is modal: the program is not left by a second press).
TEST_F(WINMAINMenusTest, AnAccessKeyOfTwoItemsGoesToTheFirstInTheBar)
{
    QStringList ran;
    // Both items get a recorder, so a press that reached the wrong one would show in ran. The
    // recorders refer to this local; the fixture's destructor clears them after the test.
    for (const char* name : {"mnuUsr", "mnuEnd"})
        rooms::InstallMenuHandler(QString::fromLatin1(name), [&ran, name] { ran << QString::fromLatin1(name); });
    // An invisible action takes no part in shortcuts, so without this nothing would compete for
    // Alt+E.
    window.Menu.at(QStringLiteral("mnuUsr"))->setVisible(true);
    window.activateWindow();
    // Shortcuts work only in the active window: without activation the key press would prove
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
    // Lets a handler queued by the key press run before ran is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, QStringList{QStringLiteral("mnuUsr")});
}

}  // namespace
}  // namespace talvero::mainwin
