#include "common/forms/FormsTestKit.h"
#include "state/CurrentUser.h"
#include "settings/accounts/AccountStore.h"
#include "settings/accounts/AccountsFixture.h"
#include "settings/forms/LOGIN.h"
#include "support/ScriptedUiScope.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace talvero;
using talvero::settings::LOGIN;
using talvero::settings::UtenteCorrente;

namespace {

class LoginWindow : public test::AccountsTest {
protected:
    void SetUp() override
    {
        test::AccountsTest::SetUp();
        addClearTextAccount(QStringLiteral("Mario"), QStringLiteral("Pippo"));
        dialog.show();
    }
    void typeLogin(const QString& userId, const QString& password)
    {
        dialog.TextLogin1->clear();
        dialog.TextLogin2->clear();
        test::TypeText(*dialog.TextLogin1, userId);
        test::TypeText(*dialog.TextLogin2, password);
    }
    void expectErrorBox(std::size_t at)
    {
        ASSERT_GT(ui->boxes().size(), at);
        EXPECT_EQ(ui->boxes()[at].text, QStringLiteral("Identificazione errata"));
        EXPECT_EQ(ui->boxes()[at].icon, ui::mb::Critical);
        EXPECT_EQ(ui->boxes()[at].title, QStringLiteral("Errore"));
    }

    test::ScriptedUiScope ui;
    LOGIN dialog;
};

TEST_F(LoginWindow, OpensEmptyWithTwentyCharacterFieldsAndAHiddenPassword)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Login"));
    EXPECT_TRUE(dialog.TextLogin1->text().isEmpty());
    EXPECT_TRUE(dialog.TextLogin2->text().isEmpty());
    EXPECT_EQ(dialog.TextLogin1->maxLength(), 20);
    EXPECT_EQ(dialog.TextLogin2->maxLength(), 20);
    EXPECT_EQ(dialog.TextLogin2->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog.Command1[0]->text(), QStringLiteral("&OK"));
    EXPECT_EQ(dialog.Command1[1]->text(), QStringLiteral("&Esci"));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(LoginWindow, WrongPasswordsKeepTheDialogOpenUntilTheRightOne)
{
    typeLogin(QStringLiteral("Mario"), QStringLiteral("pippo"));  // letter case of the password counts
    ui->answer(ui::mb::OK);
    dialog.Command1[0]->click();
    expectErrorBox(0);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(UtenteCorrente.isEmpty());
    EXPECT_EQ(dialog.TextLogin1->text(), QStringLiteral("Mario"));
    EXPECT_EQ(dialog.TextLogin2->text(), QStringLiteral("pippo"));
    test::SaveScreen(dialog, QStringLiteral("LOGIN"));

    typeLogin(QStringLiteral("Luigi"), QStringLiteral("Pippo"));
    ui->answer(ui::mb::OK);
    test::PressKey(*dialog.TextLogin2, Qt::Key_Return);  // Enter acts as "&OK"
    expectErrorBox(1);
    EXPECT_TRUE(dialog.isVisible());

    typeLogin(QStringLiteral("mARIO"), QStringLiteral("Pippo"));  // the user ID in any letter case
    test::PressKey(*dialog.TextLogin1, Qt::Key_Enter);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(UtenteCorrente, QStringLiteral("mARIO"));  // as typed
    EXPECT_EQ(ui->boxes().size(), 2u);
}

TEST_F(LoginWindow, EsciAndEscLeaveNobodyLoggedIn)
{
    UtenteCorrente = QStringLiteral("prima");
    typeLogin(QStringLiteral("Mario"), QStringLiteral("Pippo"));
    dialog.Command1[1]->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(UtenteCorrente.isEmpty());

    UtenteCorrente = QStringLiteral("prima");
    dialog.show();
    test::PressKey(*dialog.TextLogin2, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(UtenteCorrente.isEmpty());
}

TEST_F(LoginWindow, AnAccountWithAnEmptyUserIdClosesTheDialogWithNobodyLoggedIn)
{
    ASSERT_TRUE(accounts::SaveUtenti(QString(), QStringLiteral("Vuoto"), 0));
    typeLogin(QString(), QStringLiteral("Vuoto"));
    dialog.Command1[0]->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(UtenteCorrente.isEmpty());  // the start-up then fails as after "&Esci"
}

TEST_F(LoginWindow, EnteringAFieldSelectsItsWholeText)
{
    typeLogin(QStringLiteral("Mario"), QStringLiteral("Pippo"));
    QApplication::setActiveWindow(&dialog);
    dialog.TextLogin1->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(dialog.TextLogin1->selectedText(), QStringLiteral("Mario"));
    dialog.TextLogin2->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(dialog.TextLogin2->hasSelectedText());
}

}  // namespace
