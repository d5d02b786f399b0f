/*
 * Checks the windows that keep a user waiting for the network lock, for another station's work
 * folder and during a transmission. The scripted ui takes the place of the modal loop: a queued
 * handler gets the window, polls or clicks it by hand and returns its result. The lambdas passed
 * to the wait calls stand for the attempt to take the lock or folder, so call counts decide when
 * it is free.
 */
#include "state/RunMode.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUiScope.h"
#include "transfer/forms/WaitForms.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::transfer;

namespace {

class WaitFormsTest : public test::ScriptedUiTest {
protected:
    ~WaitFormsTest() override { mainwin::ResetRunMode(); }
    test::ProgramFolder folder;
    QtBatchWindows windows;
};

TEST_F(WaitFormsTest, LockWindowLooksUntilTheLockIsFreeAndThenCloses)
{
    // Just the first call fails. It keeps the window open at the first poll, the second call
    // closes it, and the total of 3 shows one more call after that success.
    int tries = 0;
    auto tryTake = [&] { return ++tries >= 2; };  // still busy at the window's first look
    ui->answerModal([](QWidget* window) {
        auto* wait = qobject_cast<WAITFORM2*>(window);
        EXPECT_NE(wait, nullptr);
        EXPECT_EQ(wait->Label1->text(), "Attendere prego. Rete bilance occupata da altro utente");
        wait->poll();
        EXPECT_EQ(wait->result(), QDialog::Rejected);
        wait->poll();
        EXPECT_EQ(wait->result(), QDialog::Accepted);
        return wait->result();
    });
    windows.waitForLock([&] { return tryTake(); });
    EXPECT_EQ(tries, 3);
    EXPECT_EQ(ui->modalsShown(), 1);
}

// The wait for another send's work folder names the other station and "&Esci" leaves it; once
// the folder is free it closes as the lock's wait does.
TEST_F(WaitFormsTest, WorkFolderWindowNamesTheOtherStationAndCanBeLeft)
{
    const QString holder = QStringLiteral(" (computer CASSA2, processo 42, dal 2026-03-01 08:00:00)");
    for (const bool leave : {true, false}) {
        ui->answerModal([&](QWidget* window) {
            auto* wait = qobject_cast<WAITFORM2*>(window);
            EXPECT_NE(wait, nullptr);
            // EXPECT_NE does not leave the handler, so a wrong window has to be turned away before
            // it is used; 0 is the rejected result.
            if (!wait)
                return 0;
            EXPECT_EQ(wait->Label1->text(), "Attendere prego. Rete bilance occupata da altro utente");
            EXPECT_EQ(wait->Label2->text(), "Invio in corso da un'altra postazione" + holder);
            EXPECT_EQ(wait->Command1->text(), "&Esci");
            if (leave)
                QTest::mouseClick(wait->Command1, Qt::LeftButton);
            else
                wait->poll();
            return wait->result();
        });
        // When leave is true the folder stays busy, so the button is the way out and the wait
        // returns false. When it is false, a single poll finds the folder free and the wait
        // returns true.
        EXPECT_EQ(windows.waitForWorkFolder([&] { return !leave; }, holder), !leave) << leave;
    }
    EXPECT_EQ(ui->modalsShown(), 2);
}

TEST_F(WaitFormsTest, UnattendedRunsWaitWithoutAWindow)
{
    mainwin::Unattended = true;
    int tries = 0;
    // The lambda succeeds on its first call alone; a second look would find the lock busy again.
    windows.waitForLock([&] { return ++tries == 1; });
    EXPECT_EQ(ui->modalsShown(), 0);
}

TEST_F(WaitFormsTest, RunWindowShowsTheTransmissionText)
{
    windows.showWaitForm();
    WAITFORM form;
    EXPECT_EQ(form.Aspetta->text(), "Attendere prego. Comunicazione con bilance in corso");
    EXPECT_EQ(form.size(), QSize(369, 157));
    windows.hideWaitForm();
}

}  // namespace
