// The menu items and vertical items of the operators, groups, markups and text windows.
#include "common/forms/FormsTestKit.h"
#include "app/MenuRooms.h"
#include "mainwin/forms/WINMAIN.h"
#include "rooms/MenuTable.h"
#include "support/ShopDatabase.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace talvero::mainwin {
namespace {

// Opens the windows behind the menu items over a recording ui, so that no modal window waits for a
// user. The schema is upgraded before the menu rooms are installed.
class TableMenuItemsTest : public test::ShopDatabaseTest {
protected:
    TableMenuItemsTest()
    {
        test::UseUpgradedSchema(shop);
        app::InstallMenuRooms(window);
    }
    // The handlers are cleared while `window` still exists, since members are destroyed only after
    // this body.
    ~TableMenuItemsTest() override { rooms::ClearMenuHandlers(); }
    // The name of the modal window the run opens, and whether the main window owns it.
    QString opened(const std::function<void()>& run)
    {
        // Stays empty if the run opens no modal window. A window with another parent gets a
        // suffix, for example "REPARTI (no owner)", and so fails the comparison with the plain
        // name.
        QString name;
        ui.modals.push_back([&](QWidget* w) {
            name = w->objectName() + (w->parentWidget() == &window ? QString() : QStringLiteral(" (no owner)"));
            return 0;
        });
        run();
        // If no window opened, the handler is still queued and refers to the local `name`; left
        // there, a later window would write through a dead reference.
        ui.modals.clear();
        return name;
    }

    // Declared before `window`, so the recording ui is in place during the main window's whole
    // life.
    test::RecordingUi ui;
    WINMAIN window;
};

TEST_F(TableMenuItemsTest, EachItemOpensItsWindowOverTheMainWindow)
{
    const std::pair<const char*, const char*> items[] = {
        {"mnuAnaRep", "REPARTI"}, {"mnuAnaGrp", "GRUPPOM"},  {"mnuTabGrp", "ROVING"},
        {"mnuTabMrk", "MRKDSC"},  {"mnuTabOpe", "OPERATORI"}, {"mnuTxtDat", "DATE"},
        {"mnuTxtDsc", "TDESC"},   {"mnuTxtScn", "TESTISCO"},  {"mnuTxtPbl", "Merchandising"},
        {"mnuTrcISO", "TRCISO"},  {"mnuTrcAna", "VELLAN"},    {"mnuTrcCat", "CATEG"}};
    for (const auto& [item, name] : items) {
        EXPECT_TRUE(rooms::MenuItemEnabled(QString::fromLatin1(item))) << item;
        EXPECT_EQ(opened([&] { rooms::RunMenuItem(QString::fromLatin1(item)); }), QString::fromLatin1(name)) << item;
    }
    // Group and item number of the vertical menu. These entries must lead to the same windows as
    // the menu bar: 1/2 opens REPARTI just as mnuAnaRep does.
    const std::tuple<int, int, const char*> vertical[] = {
        {1, 2, "REPARTI"}, {1, 3, "GRUPPOM"}, {2, 3, "OPERATORI"}, {2, 6, "ROVING"},
        {3, 2, "DATE"},    {3, 3, "TESTISCO"}, {3, 4, "TDESC"}};
    for (const auto& [group, item, name] : vertical)
        EXPECT_EQ(opened([&] { rooms::MenuItemClick(group, item); }), QString::fromLatin1(name)) << group << "/" << item;
}

TEST_F(TableMenuItemsTest, TheSalesCategoriesItemStaysHiddenAndDisabledButOpensItsWindow)
{
    EXPECT_FALSE(rooms::MenuItemEnabled(QStringLiteral("mnuTabCat")));
    EXPECT_FALSE(window.Menu.at(QStringLiteral("mnuTabCat"))->isVisible());
    // RunMenuItem does not stop at the disabled state, so the window still opens, and with the
    // main window as its owner.
    EXPECT_EQ(opened([&] { rooms::RunMenuItem(QStringLiteral("mnuTabCat")); }), QStringLiteral("SALESCAT"));
}

TEST_F(TableMenuItemsTest, TheVerticalAdvertisingItemOpensOneModelessWindowWithoutOwner)
{
    // Clicked twice on purpose: the second click must not create a second window, which the count
    // of visible ones below shows.
    rooms::MenuItemClick(3, 5);
    rooms::MenuItemClick(3, 5);
    EXPECT_EQ(ui.modalsShown, 0);
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Merchandising") && w->isVisible())
            shown << w;
    // An ASSERT, because first() below needs an element.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first()->parentWidget(), nullptr);
    // Without a parent no other widget deletes it, so the test does, and it does not stay visible
    // for later tests.
    delete shown.first();
}

}  // namespace
}  // namespace talvero::mainwin
