/*
 * Drives the password window with scripted message boxes and checks when it grants service mode,
 * when it refuses and when it closes. Before each test a hash is put in the shared settings; the
 * test then queues its box answers, types an entry and submits it with Enter or the button. The
 * outcome is read from the window, the recorded boxes and the shared service mode flag.
 */
#include "common/forms/FormsTestKit.h"
#include "masters/codetables/forms/PWD.h"
#include "settings/accounts/PasswordHash.h"
#include "settings/forms/SETUP_PP.h"
#include "state/ServiceMode.h"
#include "state/Setup.h"
#include "support/ScriptedUiScope.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using namespace talvero;
using service::PWD;

namespace {

class PasswordWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings::setup().PasswordServizio = accounts::HashPassword(QStringLiteral("12345678"), 1000);
        // The Shift test needs this opener: without it there would be no settings window to reach
        // its modal answer.
        settings::InstallSettingsWindowOpener();
    }
    void enter(PWD& window, const QString& text, bool withEnter = false)
    {
        window.PwdT->setText(text);
        if (withEnter)
            test::PressKey(*window.PwdT, Qt::Key_Return);
        else
            window.Command1[0]->click();
    }
    test::ScriptedUiScope ui;
};

TEST_F(PasswordWindow, WrongWrongRightOpensServiceMode)
{
    PWD window;
    int opened = 0;
    window.onServiceOpened = [&] { ++opened; };
    window.shiftHeld = [] { return false; };
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Inserimento password"));
    EXPECT_EQ(window.PwdT->echoMode(), QLineEdit::Password);
    test::SaveScreen(window, QStringLiteral("PWD"));
    EXPECT_EQ(test::ControlsOutOfSight(window), QStringList());
    // Answers are queued before the entries because a message box blocks the call that raises it.
    // Two wrong entries use up two.
    ui->answer(ui::mb::OK).answer(ui::mb::OK);
    enter(window, QStringLiteral("1111"));
    enter(window, QStringLiteral("12345678x"), true);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.PwdT->text(), QStringLiteral("12345678x"));  // the entry stays as typed
    // Blanks around the entry are ignored, while the extra character in the entry before made it
    // wrong.
    enter(window, QStringLiteral(" 12345678 "), true);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), 1);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(service::ServiceMode);
    ASSERT_EQ(ui->boxes().size(), 2u);
    EXPECT_EQ(ui->boxes().at(0).text, QStringLiteral("Password errata."));
    EXPECT_EQ(ui->boxes().at(0).title, QStringLiteral("Messaggio di Servizio"));
}

TEST_F(PasswordWindow, ThreeWrongEntriesCloseTheWindowAfterTheThirdMessage)
{
    PWD window;
    window.shiftHeld = [] { return true; };  // no settings window on a wrong entry
    window.show();
    // Visibility is checked before each entry, so the window must survive the first two refusals
    // and close only with the third.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(window.isVisible());
        ui->answer(ui::mb::OK);
        enter(window, QStringLiteral("87654321"));
    }
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(ui->boxes().size(), 3u);
    EXPECT_FALSE(service::ServiceMode);
    EXPECT_EQ(ui->modalsShown(), 0);
}

TEST_F(PasswordWindow, NoSettingRefusesEveryEntry)
{
    settings::setup().PasswordServizio.clear();
    PWD window;
    window.show();
    ui->answer(ui::mb::OK);
    // This entry matches the hash from SetUp, so only the emptied setting can cause the refusal.
    enter(window, QStringLiteral("12345678"));
    EXPECT_EQ(ui->boxes().at(0).text, QStringLiteral("Password errata."));
    EXPECT_FALSE(service::ServiceMode);
}

TEST_F(PasswordWindow, ShiftWithTheRightEntryOpensTheSettingsAfterServiceMode)
{
    PWD window;
    window.shiftHeld = [] { return true; };
    window.show();
    bool serviceWhenShown = false;
    // The state is captured inside the modal callback, because the password window is already
    // hidden once the click returns.
    ui->answerModal([&](QWidget* settingsWindow) {
        serviceWhenShown = service::ServiceMode && window.isVisible();
        return settingsWindow ? 0 : 1;
    });
    enter(window, QStringLiteral("12345678"));
    EXPECT_TRUE(serviceWhenShown);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
