// The ways to the lot window: the department choice at lots per department, the weighing
// terminal's loop that ends the work, F4's change of department, and the 640 x 480 layout.
#include "lotwindow/forms/KV40.h"

#include "common/forms/FormsTestKit.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/ScreenUnits.h"
#include "common/forms/TypedRoad.h"
#include "state/ReportRange.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "lotwindow/forms/KV40Fixture.h"
#include "lotwindow/forms/KV40Openers.h"
#include "lotwindow/forms/AskRep.h"
#include "lotwindow/forms/ScriptedLotWindowDialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

namespace mb = ui::mb;
using lotwindow::KV40;
using lotwindow::KV40Opener;

// Runs the openers with LivelloTracciabilita at 2, where a department has to be chosen first. The
// windows that will appear are scripted beforehand, in the order they open, since open returns
// only when the whole chain has closed.
class KV40Openers : public KV40Test {
protected:
    KV40Openers() { settings::setup().LivelloTracciabilita = 2; }
    // The opener run from a window of the test, as the main window runs it.
    bool open(KV40Opener how)
    {
        QDialog host;
        bool result = false;
        // OpenKV40 returns once its windows are done, and accept then ends the host, which lets
        // road.exec come back with the result already stored.
        road.exec(host, [&](QWidget&) {
            result = lotwindow::OpenKV40(&host, how);
            host.accept();
        });
        return result;
    }
    // The next department dialog: the entry it offers first, then `pick` entries down and `button`.
    void onAskRep(QString* offered, int down, int button)
    {
        // The step runs later, inside open, so the numbers and the pointer are captured by value;
        // the QString behind offered must still be alive then.
        road.onWindow([=](QWidget& w) {
            // A cast by reference throws if another window opened here, so a wrong order of
            // windows does not pass unnoticed.
            auto& ask = dynamic_cast<lotwindow::AskRep&>(w);
            *offered = ask.cboRepRTRC->currentText();
            for (int i = 0; i < down; ++i)
                QTest::keyClick(ask.cboRepRTRC, Qt::Key_Down);
            // Button 0 takes the department selected; button 1 leaves the choice.
            Click(*ask.Command2[button]);
        });
    }
    // The next lot window: its caption, then F5.
    void onLotWindow(QString* caption)
    {
        road.onWindow([=](QWidget& w) {
            *caption = w.windowTitle();
            // F5 leaves the lot window; at the terminal the question about ending the work comes
            // after it.
            QTest::keyClick(static_cast<KV40&>(w).Msk1, Qt::Key_F5);
        });
    }
};

TEST_F(KV40Openers, TheTerminalEndsTheWorkFromTheLotWindow)
{
    // With 3 untraced the choice holds 2 and 7, so one step down from 2 lands on 7.
    exec(QStringLiteral("UPDATE REPARTI SET TRACC = 0 WHERE CODREP = 3"));
    // Overrides the fixture's 1. With 0 the end of the work calls the log-off hook, which the
    // count of 1 below confirms; with 1 the hook is not called.
    settings::setup().TipoScanner = 0;
    QString offered, caption;
    onAskRep(&offered, 1, 0);
    onLotWindow(&caption);
    road.answer(mb::OK, QStringLiteral("Siete sicuri di voler terminare il lavoro"));
    EXPECT_TRUE(open(KV40Opener::Terminal));
    EXPECT_TRUE(offered.startsWith(QStringLiteral("2 ")));
    EXPECT_EQ(caption, QStringLiteral("Tabella dati tracciabilità reparto: 7"));
    EXPECT_EQ(logOffs, 1);
    EXPECT_TRUE(mainwin::ExitNoConfirm);
    EXPECT_TRUE(mainwin::TerminalMode);
    EXPECT_EQ(mainwin::BatchJob, QStringLiteral("KV40"));
    EXPECT_EQ(road.boxes, QStringList{QStringLiteral("Messaggio di servizio|Siete sicuri di voler terminare il lavoro")});
}

TEST_F(KV40Openers, LeavingTheChoiceAtTheTerminalAsksWhetherTheWorkEnds)
{
    QString first, second;
    onAskRep(&first, 0, 1);
    // Cancel goes back to the department choice, which is why a second dialog is scripted; OK then
    // ends the work without a lot window ever opening.
    road.answer(mb::Cancel, QStringLiteral("Siete sicuri di voler terminare il lavoro"));
    onAskRep(&second, 0, 1);
    road.answer(mb::OK, QStringLiteral("Siete sicuri di voler terminare il lavoro"));
    EXPECT_TRUE(open(KV40Opener::Terminal));
    EXPECT_EQ(logOffs, 0);  // TipoScanner 1: the keyboard scanner
    EXPECT_EQ(road.boxes.size(), 2);
}

TEST_F(KV40Openers, OneDepartmentOpensWithoutTheChoice)
{
    // Leaves 3 as the single traced department. No department dialog is scripted, because the
    // window is expected to open on 3 directly.
    exec(QStringLiteral("UPDATE REPARTI SET TRACC = 0 WHERE CODREP <> 3"));
    QString caption;
    onLotWindow(&caption);
    EXPECT_TRUE(open(KV40Opener::Menu));
    EXPECT_EQ(caption, QStringLiteral("Tabella dati tracciabilità reparto: 3"));
    EXPECT_FALSE(mainwin::ExitNoConfirm);
}

TEST_F(KV40Openers, TheVerticalMenuOffersTheDepartmentChosenBefore)
{
    // The earlier choice decides which entry is offered first. Without it the list starts at 2, so
    // taking the entry with no step down shows that 7 was preselected.
    reports::RepartoLotti = QStringLiteral("7");
    QString offered, caption;
    onAskRep(&offered, 0, 0);
    onLotWindow(&caption);
    EXPECT_TRUE(open(KV40Opener::VerticalMenu));
    EXPECT_TRUE(offered.startsWith(QStringLiteral("7 "))) << offered.toStdString();
    EXPECT_EQ(caption, QStringLiteral("Tabella dati tracciabilità reparto: 7"));
}

TEST_F(KV40Openers, WithoutDepartmentsTheGeneralRegisterOpens)
{
    // At level 1 there is no choice of department, and the caption carries no department number.
    settings::setup().LivelloTracciabilita = 1;
    QString caption;
    onLotWindow(&caption);
    EXPECT_TRUE(open(KV40Opener::Tracc));
    EXPECT_EQ(caption, QStringLiteral("Tabella dati tracciabilità"));
    EXPECT_TRUE(mainwin::ExitNoConfirm);
    EXPECT_EQ(mainwin::BatchJob, QStringLiteral("TRACC"));
}

TEST_F(KV40Openers, F4ChangesTheDepartmentAndReloadsTheRow)
{
    columns(3);
    columns(7);
    // Both departments have a lot on row 1, so after F4 the row number stays the same and just the
    // texts tell which register is shown.
    lot(3, 1, 11, 0, 0, "VITELLO", "L3-1");
    lot(7, 1, 12, 0, 0, "POLLO", "L7-1");
    QString offered;
    // The choice opens on 3, the current department, and one step down the list 2, 3, 7 gives 7.
    onAskRep(&offered, 1, 0);
    drive("3", [&](KV40& w) {
        Retype(*w.Msk1, QStringLiteral("1"));
        EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("L3-1"));
        QTest::keyClick(w.Text1[0], Qt::Key_F4);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Tabella dati tracciabilità reparto: 7"));
        EXPECT_EQ(w.Msk1->Text(), QStringLiteral("1"));
        EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("L7-1"));
        EXPECT_EQ(w.ListView1->item(0)->text(1), QStringLiteral("POLLO"));
        Click(*w.Command1[4]);
    });
    EXPECT_TRUE(offered.startsWith(QStringLiteral("3 "))) << offered.toStdString();
    EXPECT_EQ(reports::RepartoLotti, QStringLiteral("7"));
}

class KV40Screen640 : public KV40Test {};

// Places of the controls in twips, as the layout at 15 twips per pixel gives them.
TEST_F(KV40Screen640, TheTerminalLayoutOncePerOpening)
{
    // Set before drive constructs the window, so that its layout is worked out for this screen.
    common::SetScreenSize(QSize(640, 480));
    QFile(shop.file(QStringLiteral("oskey.cmd"))).open(QIODevice::WriteOnly);
    ScriptedLotWindowDialogs dialogs;
    dialogs.onScanner = [](KV40&) {};
    columns(3);
    lot(3, 1, 11, 0, 1, "VITELLO", "L1");
    drive("3", [&](KV40& w) {
        // The places below rest on this scale: 640 pixels are 9600 twips, the full width of the
        // list. Anything else would make the later figures meaningless, so the test stops here.
        ASSERT_EQ(common::PixelToTwipX(1), 15);
        EXPECT_EQ(w.twipsOf(w.SSTab1).size(), QSize(6225, 3600));
        // The three buttons stand 1112 twips apart and are 1110 wide; the last ends at 8469 + 1110
        // = 9579, inside the 9600 of the screen.
        EXPECT_EQ(w.twipsOf(w.Command1[8]).x(), 6245);
        EXPECT_EQ(w.twipsOf(w.Command1[10]).x(), 7357);
        EXPECT_EQ(w.twipsOf(w.Command1[11]).x(), 8469);
        EXPECT_EQ(w.twipsOf(w.Command1[11]).width(), 1110);
        EXPECT_EQ(w.twipsOf(w.Frame2), QRect(6375, 2145, 3000, 2220));
        EXPECT_EQ(w.twipsOf(w.Frame1).y(), 3610);
        EXPECT_EQ(w.twipsOf(w.ListView1), QRect(0, 4350, 9600, 1740));
        // Seven places of 1200 twips, from 0 to 7200. The row starts at 6120, just below the list,
        // which ends at 4350 + 1740 = 6090.
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(w.twipsOf(w.Command1[i]), QRect(1200 * i, 6120, 1200, 675)) << i;
        ASSERT_TRUE(w.Command1[6]->isHidden());  // no scanner: F8 takes the place of F7
        EXPECT_EQ(w.twipsOf(w.Command1[7]), QRect(1200 * 6, 6120, 1200, 675));
        // The fields stand after their captions (1695 twips from the page edge).
        EXPECT_EQ(w.twipsOf(w.Text1[13]), QRect(1830, 390 + 317 * 3, 2870, 315));
        EXPECT_EQ(w.Label1[37]->text(), QStringLiteral("C"));
        EXPECT_EQ(w.Label1[46]->text(), QStringLiteral("M"));
        EXPECT_TRUE(w.CommandKb->isHidden());
        EXPECT_TRUE(w.ListView1->GridLines());
        // The same place as above in pixels: 4350 / 15 = 290 and 1740 / 15 = 116.
        EXPECT_EQ(w.ListView1->geometry(), QRect(0, 290, 640, 116));
        SaveScreen(w, QStringLiteral("KV40-640x480"));
        // Back from a dialog nothing moves again.
        const QRect tab = w.twipsOf(w.SSTab1), list = w.ListView1->geometry();
        // F7 runs the scripted onScanner, which returns at once; a layout applied again on the way
        // back would shift the tab or the list.
        QTest::keyClick(w.Msk1, Qt::Key_F7);
        EXPECT_EQ(w.twipsOf(w.SSTab1), tab);
        EXPECT_EQ(w.ListView1->geometry(), list);
        Click(*w.Command1[4]);
    });
}

TEST_F(KV40Screen640, OtherWidthsFitTheWindowToTheScreen)
{
    // One pixel either side of 640 is enough to miss the terminal layout. The list then takes the
    // screen width less 120 twips, 639 * 15 - 120 = 9465 and 641 * 15 - 120 = 9495, and the tab
    // keeps the larger size of 7815 by 3825 at both widths.
    for (const int width : {639, 641}) {
        common::SetScreenSize(QSize(width, 480));
        drive("3", [&](KV40& w) {
            EXPECT_EQ(w.twipsOf(w.ListView1).width(), width * 15 - 120) << width;
            EXPECT_EQ(w.twipsOf(w.SSTab1).size(), QSize(7815, 3825)) << width;
            Click(*w.Command1[4]);
        });
    }
}

}  // namespace
}  // namespace talvero::test
