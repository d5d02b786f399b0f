// The lot window on the demo shop as a new user reaches it: lots per department in the settings,
// the meat and delicatessen departments traced, the window from the menu after the service
// password, the column row defined, a lot typed, stored and sent to the demo's simulated scales;
// then the vertical menu's item offers the department again.
#include "answers/InterpretRCmd.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "db/Database.h"
#include "mainwin/DemoProgram.h"
#include "app/MenuRooms.h"
#include "mainwin/forms/WINMAIN.h"
#include "rooms/MenuTable.h"
#include "rooms/SwitchBodies.h"
#include "settings/LoadSaveSetup.h"
#include "state/ResetProgramState.h"
#include "state/Setup.h"
#include "lotwindow/forms/KV40.h"
#include "lotwindow/forms/AskRep.h"
#include "reports/ParameterWindows.h"
#include "reports/forms/ReportParameterWindows.h"
#include "reports/forms/SELDATE4.h"
#include "transfer/AnswerInterpreter.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

// Everything the tests touch outside `demo` and `shop` is state of the whole process: the answer
// interpreter, the menu handlers, the switch bodies, the parameter windows. The constructor
// installs it over a real WINMAIN and the destructor takes it back, so that the next test in the
// same run starts without it.
class DemoShopLotRoad : public ::testing::Test {
protected:
    DemoShopLotRoad()
    {
        // The ini entry and the department flags are written before shop.open(), so that the shop
        // opens on them. Only departments 1 and 4 get the flag here.
        demo.setIni(QStringLiteral("Setup"), QStringLiteral("LivelloTracciabilita"), QStringLiteral("2"));
        demo.exec(QStringLiteral("UPDATE REPARTI SET TRACC = -1 WHERE CODREP IN (1, 4)"));
        shop.open();
        answers::InstallAnswerInterpreter();
        main = std::make_unique<mainwin::WINMAIN>();
        app::InstallMenuRooms(*main);
    }
    ~DemoShopLotRoad() override
    {
        // The main window goes before the tables that were filled with it. The parameter windows
        // are reset as well because one test hands them main.get(), a pointer that is dead after
        // this line.
        main.reset();
        reports::parameterWindows() = reports::ParameterWindows();
        rooms::ClearMenuHandlers();
        rooms::ClearSwitchBodies();
        transfer::SetAnswerInterpreter({});
        state::ResetProgramState();
    }
    static void choose(QWidget& w, QString* offered, int button)
    {
        // A window of another type makes this reference cast throw std::bad_cast. The offered text
        // is copied before the click, since the click may end the window.
        auto& ask = dynamic_cast<lotwindow::AskRep&>(w);
        *offered = ask.cboRepRTRC->currentText();
        Click(*ask.Command2[button]);
    }

    // `shop` is built from `demo`, so `demo` has to be declared first; it is also destroyed last.
    DemoProgram demo;
    OpenedDemoShop shop{demo};
    std::unique_ptr<mainwin::WINMAIN> main;
};

TEST_F(DemoShopLotRoad, ALotTypedAndSentFromTheMenu)
{
    QString offered, offeredAgain, caption;
    TypedRoad road;
    // The handlers are queued in the order in which the windows open: the department question, the
    // lot window, then the question again from the vertical menu. Button 0 goes on to the lot
    // window, button 1 leaves without opening one.
    road.onWindow([&](QWidget& w) { choose(w, &offered, 0); });
    road.onWindow([&](QWidget& window) {
        auto& w = static_cast<lotwindow::KV40&>(window);
        caption = w.windowTitle();
        // Row 0 holds the column names, LOTTO and ORIGINE, and row 1 the lot itself, so IT001
        // falls under LOTTO and IRLANDA under ORIGINE. Row 0 is entered first, and F1 follows each
        // of the two rows.
        Retype(*w.Msk1, QStringLiteral("0"));
        Retype(*w.Text1[0], QStringLiteral("LOTTO"));
        Retype(*w.Msk3[0], QStringLiteral("1"));
        Retype(*w.Text1[1], QStringLiteral("ORIGINE"));
        QTest::keyClick(Focused(), Qt::Key_F1);
        Retype(*w.Msk1, QStringLiteral("1"));
        Retype(*w.Text1[0], QStringLiteral("IT001"));
        Retype(*w.Text1[1], QStringLiteral("IRLANDA"));
        Retype(*w.txtDescrizione, QStringLiteral("SCOTTONA"));
        Retype(*w.MskPesoKB, QStringLiteral("120000"));
        // Focused() is asked again for each key, because the key before it may have moved the
        // focus.
        QTest::keyClick(Focused(), Qt::Key_F1);
        QTest::keyClick(Focused(), Qt::Key_F6);
        QTest::keyClick(Focused(), Qt::Key_F5);
    });
    road.onWindow([&](QWidget& w) { choose(w, &offeredAgain, 1); });
    QDialog host;
    road.exec(host, [&](QWidget&) {
        // Service mode is switched on directly, where a user would give the service password, and
        // before the menu item is run.
        rooms::SetServiceMode(true);
        EXPECT_TRUE(rooms::RunMenuItem(QStringLiteral("mnuTabTrc")));
        // Group 2, item 7 of the vertical menu asks for the department too; the third handler
        // above answers it.
        rooms::MenuItemClick(2, 7);
        host.accept();
    });
    EXPECT_EQ(offered, QStringLiteral("1 - MACELLERIA"));
    EXPECT_EQ(caption, QStringLiteral("Tabella dati tracciabilità reparto: 1"));
    EXPECT_EQ(offeredAgain, QStringLiteral("1 - MACELLERIA"));
    // Message boxes are collected in road.boxes; a box that nobody expected fails the test and its
    // text is printed.
    EXPECT_TRUE(road.boxes.isEmpty()) << road.boxes.join(u'\n').toStdString();
    // Flag and first column are joined so that one scalar checks both: flag 0 and lot IT001 give
    // "0|IT001".
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT FLAG || '|' || RIGA1 FROM RTRC WHERE CODREP = 1 AND RIGA = 1")).toString(),
              QStringLiteral("0|IT001"));
    EXPECT_TRUE(demo.exists(QStringLiteral("SCALES.OK")));
    EXPECT_FALSE(demo.logTexts().filter(QStringLiteral("INIZIO TRANSAZIONE")).isEmpty());
}

// The justification register from its menu item: its period filter comes first, and leaving it
// with Alt+E opens nothing more and tells nothing.
TEST_F(DemoShopLotRoad, TheJustificationRegisterFromTheMenuAsksItsFilterFirst)
{
    // Only this test needs the parameter windows, so they are installed here and not in the
    // fixture.
    reports::InstallReportParameterWindows(main.get());
    QString title;
    TypedRoad road;
    road.onWindow([&](QWidget& w) {
        // The pointer cast gives null for another window, so the expectation fails without an
        // exception, unlike the reference cast in choose().
        EXPECT_NE(dynamic_cast<reports::SELDATE4*>(&w), nullptr);
        title = w.windowTitle();
        QTest::keyClick(Focused(), Qt::Key_E, Qt::AltModifier);
    });
    QDialog host;
    road.exec(host, [&](QWidget&) {
        EXPECT_TRUE(rooms::RunMenuItem(QStringLiteral("mnuTrcGiu")));
        host.accept();
    });
    EXPECT_EQ(title, QStringLiteral("Selezione filtri per il rapporto"));
    EXPECT_TRUE(road.boxes.isEmpty()) << road.boxes.join(u'\n').toStdString();
}

}  // namespace
}  // namespace talvero::test
