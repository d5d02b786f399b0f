// The client's interactive program as main() wires it: every item of the main window's menu bar
// and of its vertical menu has its handler, so no item the program shows stays greyed for a
// handler line forgotten in its room, and the lot window has its dialogs.
#include "app/InteractiveWiring.h"
#include "lotwindow/forms/LotWindowDialogs.h"
#include "mainwin/forms/WINMAIN.h"
#include "rooms/LoginWindow.h"
#include "rooms/MenuTable.h"
#include "rooms/SwitchBodies.h"

#include <QAction>
#include <QPushButton>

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

}  // namespace
}  // namespace talvero::app
