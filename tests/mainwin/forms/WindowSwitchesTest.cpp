// The window switches: each opens its window over the (hidden) main window, and the program ends
// when the window is closed.
#include "common/forms/FormsTestKit.h"
#include "mainwin/CommandLine.h"
#include "mainwin/Jobs.h"
#include "mainwin/WindowSwitches.h"
#include "app/MenuRooms.h"
#include "mainwin/forms/WINMAIN.h"
#include "rooms/MenuTable.h"
#include "rooms/SwitchBodies.h"
#include "state/CurrentUser.h"
#include "state/RunMode.h"
#include "support/ShopDatabase.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace talvero::mainwin {
namespace {

class WindowSwitchesTest : public test::ShopDatabaseTest {
protected:
    WindowSwitchesTest()
    {
        test::UseUpgradedSchema(shop);
        app::InstallMenuRooms(window);
        InstallWindowSwitches();
    }
    ~WindowSwitchesTest() override
    {
        rooms::ClearMenuHandlers();
        rooms::ClearSwitchBodies();
        ResetRunMode();
        settings::RepartiUtente.clear();
        CmdLine.clear();
    }
    // Runs the chain on `line`; the name of the modal window it opened ("(no owner)" appended when
    // the main window does not own it) and the chain's result.
    std::pair<QString, std::optional<int>> run(const QString& line)
    {
        ResetRunMode();
        CmdLine = line.toUpper();
        QString name;
        ui.modals.push_back([&](QWidget* w) {
            name = w->objectName() + (w->parentWidget() == &window ? QString() : QStringLiteral(" (no owner)"));
            if (placed) {
                w->show();  // a dialog not placed by its window is placed as it shows
                middle = w->frameGeometry().center();
                w->hide();
            }
            return 0;
        });
        const std::optional<int> result = RunSwitchChain();
        ui.modals.clear();
        return {name, result};
    }

    test::RecordingUi ui;
    WINMAIN window;
    bool placed = false;  // the windows shown, and where they stand kept in `middle`
    QPoint middle;
};

TEST_F(WindowSwitchesTest, EachSwitchOpensItsWindowAndEndsTheProgramWhenItCloses)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"/COMPANY", "COMPANY", "Company"},  {"/GMERCE", "GMERCE", "GRUPPOM"},  {"/IVA", "IVA", "IVA"},
        {"/MERC", "MERC", "Merchandising"},  {"/OPER", "OPER", "OPERATORI"},    {"/PICKEY", "PICKEY", "PICKEY"},
        {"/PVENDITA", "PVENDITA", "PLUREP"}, {"/REPARTI", "REPARTI", "PLUREP"}, {"/PLU", "PLU", "FPLU"},
        {"/FIXED", "FIXED", "FKEY"},         {"/TRACC", "TRACC", "KV40"},     {"/KV40", "KV40", "KV40"}};
    for (const auto& [line, word, name] : cases) {
        const auto [opened, result] = run(QString::fromLatin1(line));
        EXPECT_EQ(opened, QString::fromLatin1(name)) << line;
        EXPECT_EQ(result, std::optional<int>(0)) << line;
        EXPECT_EQ(BatchJob, QString::fromLatin1(word)) << line;
        EXPECT_TRUE(ExitNoConfirm) << line;
    }
}

// The main window of a switch run is never shown: the window stands in the middle of the screen,
// not over the corner where the hidden main window would be.
TEST_F(WindowSwitchesTest, TheWindowOfASwitchStandsInTheMiddleOfTheScreen)
{
    const QPoint screenMiddle = QGuiApplication::primaryScreen()->availableGeometry().center();
    placed = true;
    for (const char* line : {"/PLU", "/IVA", "/PVENDITA", "/FIXED", "/PICKEY"}) {
        EXPECT_FALSE(run(QString::fromLatin1(line)).first.isEmpty()) << line;
        EXPECT_LE((middle - screenMiddle).manhattanLength(), 4) << line << " " << middle.x() << "," << middle.y();
    }
}

TEST_F(WindowSwitchesTest, TheDepartmentModifierLimitsTheWindowToItsDepartment)
{
    QStringList seen;
    rooms::InstallMenuHandler(QStringLiteral("mnuAnaPLU"), [&] { seen = settings::RepartiUtente; });
    db().execute(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP) VALUES (12, 'PESCHERIA')"));
    EXPECT_EQ(run(QStringLiteral("/REPARTO12 /PLU")).second, std::optional<int>(0));
    EXPECT_EQ(seen, QStringList{QStringLiteral("12")});
    EXPECT_EQ(BatchJob, QStringLiteral("PLU"));
}

}  // namespace
}  // namespace talvero::mainwin
