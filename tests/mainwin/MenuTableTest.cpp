// The menu table: items enabled by their handlers and by service mode, the vertical dispatch.
#include "mainwin/MenuActions.h"

#include "rooms/MenuTable.h"
#include "state/ServiceMode.h"
#include "support/ScriptedUiScope.h"

#include <QSet>
#include <gtest/gtest.h>

namespace talvero::mainwin {
namespace {

// Checks the rules that join the menu table to its handlers: an item is enabled once a handler is
// installed, service items also need service mode, and the vertical bar reaches the same handlers
// by a pair of numbers. Handlers, service mode and the state listener are shared by the whole
// process, so the fixture resets the first two after each test, and a test that sets a listener
// removes it itself. Message boxes and status texts go through the scripted interface of the base
// class.
class MenuTableTest : public test::ScriptedUiTest {
protected:
    ~MenuTableTest() override
    {
        rooms::ClearMenuHandlers();
        rooms::SetServiceMode(false);
    }
    static QSet<QString> enabledItems()
    {
        QSet<QString> names;
        for (const auto& item : rooms::MenuItems())
            if (rooms::MenuItemEnabled(QString::fromLatin1(item.name)))
                names.insert(QString::fromLatin1(item.name));
        return names;
    }
    // Empty handlers rule out a missing handler as the reason for a disabled item, so that what
    // remains disabled depends on other conditions such as service mode.
    void installEveryHandler()
    {
        for (const auto& item : rooms::MenuItems())
            rooms::InstallMenuHandler(QString::fromLatin1(item.name), [] {});
    }
};

TEST_F(MenuTableTest, ServiceModeSwitchesExactlyTheServiceItems)
{
    installEveryHandler();
    const QSet<QString> without = enabledItems();
    rooms::SetServiceMode(true);
    EXPECT_TRUE(service::ServiceMode);
    const QSet<QString> with = enabledItems();
    // Eleven names in all: these three and mnuUtlSrvM(0) to mnuUtlSrvM(7).
    QSet<QString> expected{QStringLiteral("mnuUtlAllGrp"), QStringLiteral("mnuTrs"), QStringLiteral("mnuUtlBlk")};
    for (int i = 0; i <= 7; ++i)
        expected.insert(QStringLiteral("mnuUtlSrvM(%1)").arg(i));
    // subtract changes the set it is called on, hence the copies; both originals are needed again.
    // The two checks together show that service mode adds exactly these items and takes none away.
    EXPECT_EQ(QSet<QString>(with).subtract(without), expected);
    EXPECT_TRUE(QSet<QString>(without).subtract(with).isEmpty());
    // "&Fine Service" gives the state before.
    EXPECT_TRUE(rooms::RunMenuItem(QStringLiteral("mnuUtlAllGrp")));
    // Puts the real handler behind mnuUtlSrvEnd, which until here had an empty one and would not
    // have ended service mode.
    InstallCoreMenuHandlers();
    rooms::RunMenuItem(QStringLiteral("mnuUtlSrvEnd"));
    EXPECT_FALSE(service::ServiceMode);
    EXPECT_EQ(enabledItems(), without);
    // Hidden and disabled at design time, whatever is installed.
    EXPECT_FALSE(rooms::MenuItemEnabled(QStringLiteral("mnuTabCat")));
    EXPECT_FALSE(rooms::MenuItemVisible(QStringLiteral("mnuTabCat")));
}

TEST_F(MenuTableTest, AnItemIsEnabledOnceItsHandlerIsInstalled)
{
    const QString item = QStringLiteral("mnuAnaRep");
    EXPECT_FALSE(rooms::MenuItemEnabled(item));
    EXPECT_FALSE(rooms::RunMenuItem(item));
    int runs = 0, notices = 0;
    // Set before the installation, so that the one notice it causes is counted.
    rooms::SetMenuStateListener([&] { ++notices; });
    rooms::InstallMenuHandler(item, [&] { ++runs; });
    EXPECT_TRUE(rooms::MenuItemEnabled(item));
    EXPECT_EQ(notices, 1);
    // The vertical bar runs the same handler; numbers not in its table do nothing.
    rooms::MenuItemClick(1, 2);
    rooms::MenuItemClick(1, 9);
    rooms::MenuItemClick(7, 1);
    EXPECT_EQ(runs, 1);
    // The listener refers to a local variable, so it must be gone before the test returns; a later
    // notice would touch a counter that no longer exists.
    rooms::SetMenuStateListener({});
}

TEST_F(MenuTableTest, VerticalLockAsksForServiceMode)
{
    InstallCoreMenuHandlers();
    // The answer has to be queued before the click, because the box opens and is answered during
    // that call.
    ui->answer(ui::mb::OK);
    rooms::MenuItemClick(4, 1);
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(ui->boxes()[0].text, QStringLiteral("Funzione Service non abilitata."));
    EXPECT_EQ(ui->boxes()[0].title, QStringLiteral("Messaggio di servizio"));
}

TEST_F(MenuTableTest, EveryVerticalItemAndServiceItemIsInTheTables)
{
    QSet<QString> names;
    for (const auto& item : rooms::MenuItems()) {
        EXPECT_FALSE(names.contains(QString::fromLatin1(item.name))) << item.name;
        names.insert(QString::fromLatin1(item.name));
    }
    // A second pass, since a parent may stand after its child in the table. An empty parent name
    // is skipped as there is nothing to look up.
    for (const auto& item : rooms::MenuItems()) {
        if (*item.parent) {
            EXPECT_TRUE(names.contains(QString::fromLatin1(item.parent))) << item.name;
        }
    }
    for (const auto& entry : rooms::VerticalItems()) {
        const QString handler = QString::fromLatin1(entry.handler);
        // Handlers beginning with "vmnu" belong to the vertical bar alone and need no item in the
        // menu table.
        EXPECT_TRUE(handler.startsWith(QLatin1String("vmnu")) || names.contains(handler)) << entry.handler;
    }
}

// The file a report was saved to is told until the next work starts from a menu: then it is no
// longer what the clerk is looking at.
TEST_F(MenuTableTest, AMenuItemStartedEmptiesTheSavedReportStatus)
{
    // A starting value that is not empty tells a handler that never ran from one that ran and saw
    // an empty panel.
    QString seenByTheItem = QStringLiteral("not run");
    rooms::InstallMenuHandler(QStringLiteral("mnuAnaBil"), [&] { seenByTheItem = ui->statusText(ui::kOutcomePanel); });
    ui::SetStatusText(ui::kOutcomePanel, QStringLiteral("Rapporto salvato in C:\\STAMPE\\IVA.pdf"));
    ASSERT_TRUE(rooms::RunMenuItem(QStringLiteral("mnuAnaBil")));
    // Proves the order: the panel is emptied before the handler runs, so whatever the handler
    // writes there itself is not wiped.
    EXPECT_EQ(seenByTheItem, QString());
    EXPECT_EQ(ui->statusText(ui::kOutcomePanel), QString());
}

}  // namespace
}  // namespace talvero::mainwin
