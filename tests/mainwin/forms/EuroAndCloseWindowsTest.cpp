/*
 * Checks the EUROCFG window and the two questions that mnuRapBilCls_Click asks before the evening
 * close. The EUROCFG tests run over a RecordingUi, which keeps each message as "title|text" for
 * comparison. The close test installs the real QtUi instead and answers its message boxes from a
 * timer. A fixed clock supplies the day where the result depends on it. ModoLire and the current
 * ui are shared by the whole process, so the tests that set them put them back.
 */
#include "common/forms/FormsTestKit.h"
#include "common/forms/MaskEdBox.h"
#include "mainwin/EveningClose.h"
#include "mainwin/forms/EUROCFG.h"
#include "platform/basic/Dates.h"
#include "platform/clock/FixedClock.h"
#include "platform/ui/forms/QtUi.h"
#include "state/ProgramState.h"
#include "state/RunMode.h"
#include "support/ShopDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace talvero::mainwin {
namespace {

TEST(EUROCFGTest, ProposesThePhaseOfTheDayWithEveryOptionOff)
{
    test::RecordingUi recorded;
    // With the clock on 15 January 2002 the window is expected to propose phase 2.
    clock::FixedClock now{QDateTime(QDate(2002, 1, 15), QTime(9, 0))};
    EUROCFG window;
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Configurazione Euro"));
    EXPECT_EQ(window.MaskEdBox1->text(), QStringLiteral("2"));
    for (QCheckBox* box : window.Check1)
        EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(test::ControlsOutOfSight(window), QStringList());
    test::SaveScreen(window, QStringLiteral("EUROCFG"));
    EXPECT_TRUE(recorded.boxes.isEmpty());
}

TEST(EUROCFGTest, APhaseAbove3WarnsAndIsNotSent)
{
    test::RecordingUi recorded;
    EUROCFG window;
    window.show();
    // The window opens with a phase already proposed; it is cleared so that the 5 stands alone in
    // the field.
    window.MaskEdBox1->clear();
    test::TypeText(*window.MaskEdBox1, QStringLiteral("5"));
    EXPECT_EQ(recorded.boxes, QStringList{"Errore|La fase EURO specificata non esiste"});
    // Starting from 1, a value different from the 5 typed, the later check shows that the refused
    // phase was not taken over.
    ModoLire = 1;
    window.Command1[0]->click();
    // mid(1) skips the warning already given while typing. The button first asks for confirmation
    // and only then refuses the phase, so two more messages are expected.
    EXPECT_EQ(recorded.boxes.mid(1), (QStringList{"Messaggio di servizio|Sieti sicuri di voler effettuare il cambio di fase EURO",
                                                  "Errore|La fase EURO specificata non esiste"}));
    EXPECT_EQ(ModoLire, 1);
    ModoLire = 0;
}

// The close's first questions as the user sees them, each answered with Cancel.
TEST(EveningCloseScreens, TheQuestionsBeforeTheClose)
{
    test::ShopDatabase shop;
    test::UseUpgradedSchema(shop);
    clock::FixedClock now{QDateTime(QDate(2026, 12, 26), QTime(20, 0))};
    // A row for the same day as the fixed clock makes the close count as already done, which
    // brings up the first question.
    shop.connection().execute(QStringLiteral("INSERT INTO CLSSERALE (DATANR) VALUES (%1)")
                                  .arg(basic::DayNumber(QDate(2026, 12, 26))));
    ui::QtUi dialogs;
    ui::setUi(&dialogs);
    QStringList shots = {QStringLiteral("ChiusuraSerale-gia-effettuata"), QStringLiteral("ChiusuraSerale-procedere")};
    QStringList seen;
    // The message box blocks mnuRapBilCls_Click in its own event loop, where this timer callback
    // still runs. If no box is up yet, it tries again after 20 ms.
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(20, answer);
            return;
        }
        // Counted before the click: at size 1 the box gets OK, at size 2 Cancel, and then no
        // further timer is started.
        seen << box->text();
        if (!shots.isEmpty())
            test::SaveScreen(*box, shots.takeFirst());
        // OK on the warning, Cancel on the close itself.
        box->button(seen.size() == 1 ? QMessageBox::Ok : QMessageBox::Cancel)->click();
        if (seen.size() < 2)
            QTimer::singleShot(20, answer);
    };
    QTimer::singleShot(0, answer);
    mnuRapBilCls_Click();
    // `dialogs` is a local object, so the global pointer to it is cleared before it goes out of
    // scope.
    ui::setUi(nullptr);
    EXPECT_EQ(seen, (QStringList{"La chiusura serale risulta essere già stata effettuata. Continuare?",
                                 "Si vuole procedere con la chiusura del negozio?"}));
    EXPECT_FALSE(Unattended);
}

}  // namespace
}  // namespace talvero::mainwin
