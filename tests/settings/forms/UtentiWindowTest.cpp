/*
 * Drives the Utenti window as a user would, with mouse clicks, typed text and button presses, and
 * checks the fields, lists, message boxes and database rows that result. The fixture fills the
 * database first, and each test then opens the window itself, so it can still change the database
 * or the user's departments beforehand. Message boxes are scripted: the answer has to be queued
 * before the click that raises the box, and the box shown is read back afterwards. Indices into
 * the control arrays carry the meaning: Msk1 holds user ID, password and department code, Command2
 * saves, deletes and closes, Command3 assigns and removes a department.
 */
#include "common/forms/FormsTestKit.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "state/CurrentUser.h"
#include "settings/accounts/Accounts.h"
#include "settings/accounts/AccountsFixture.h"
#include "settings/accounts/PasswordHash.h"
#include "settings/forms/Utenti.h"
#include "support/HeldDatabase.h"
#include "support/ScriptedUiScope.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace talvero;
using talvero::settings::Utenti;

namespace {

const QString kService = QStringLiteral("Messaggio di servizio");

class UtentiWindow : public test::AccountsTest {
protected:
    void SetUp() override
    {
        test::AccountsTest::SetUp();
        db().execute(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP) VALUES (3, 'SALUMI')"));
        // The doubled quote is SQL escaping, so the stored description is L'ORTO. It checks that a
        // description with an apostrophe gets through to the list and the label.
        db().execute(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP) VALUES (5, 'L''ORTO')"));
        // The last argument is the keyboard weight right that Check1 shows: Mario starts without
        // it, Anna with it. Both passwords are stored in clear text, which the save tests rely on.
        addClearTextAccount(QStringLiteral("Mario"), QStringLiteral("Pippo"), 0);
        addClearTextAccount(QStringLiteral("Anna"), QStringLiteral("Segreto"), 1);
        addDepartment(QStringLiteral("Mario"), 5);
    }

    // Opens the window; the accounts above are in the database by then.
    Utenti& open()
    {
        // emplace destroys a window opened earlier, so a reference from a previous open() must not
        // be used after a second one.
        window.emplace();
        window->show();
        return *window;
    }
    // Gives one string per row with the columns joined by a bar, so department 5 reads "5|L'ORTO",
    // and "5|" when its description is blank.
    static QStringList texts(const common::ListView& list)
    {
        QStringList out;
        for (int i = 0; i < list.itemCount(); ++i)
            out << list.rowTexts(list.item(i)).join(QLatin1Char('|'));
        return out;
    }
    // Clicks the middle of the row with the mouse, in viewport coordinates as visualItemRect gives
    // them. The ASSERT leaves only this helper when the row has no item; the test itself runs on.
    static void click(common::ListView& list, int row)
    {
        QTreeWidgetItem* item = list.item(row);
        ASSERT_NE(item, nullptr);
        test::ClickAt(*list.viewport(), list.visualItemRect(item).center());
    }
    // Presses the button; the box it shows takes the answer.
    void press(QPushButton* button, int answer = ui::mb::OK)
    {
        // click() runs the button's handler before it returns, so an answer queued afterwards
        // would come too late for the box.
        ui->answer(answer);
        button->click();
    }
    // Looks at the latest box only; earlier ones, such as the question before a delete, have to be
    // checked apart. The ASSERT keeps back() from being called on an empty list.
    void expectLastBox(const QString& text, int icon, const QString& title)
    {
        ASSERT_FALSE(ui->boxes().empty());
        EXPECT_EQ(ui->boxes().back().text, text);
        EXPECT_EQ(ui->boxes().back().icon, icon);
        EXPECT_EQ(ui->boxes().back().title, title);
    }

    test::ScriptedUiScope ui;
    // Empty until open(). Declared after ui so that it is destroyed first, while the scripted
    // boxes are still in place.
    std::optional<Utenti> window;
};

TEST_F(UtentiWindow, OpensWithTheUsersListedAndEverythingEmpty)
{
    Utenti& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Utenti"));
    // Mario before Anna is the order of the inserts in SetUp, not the alphabetical one.
    EXPECT_EQ(texts(*w.ListView1), (QStringList{QStringLiteral("Mario"), QStringLiteral("Anna")}));
    EXPECT_EQ(w.ListView1->columnCaption(0), QStringLiteral("User ID"));
    EXPECT_EQ(w.ListView2->columnCaption(0), QStringLiteral("Reparto"));
    EXPECT_EQ(w.ListView2->columnCaption(1), QStringLiteral("Descrizione"));
    EXPECT_EQ(w.ListView2->itemCount(), 0);
    for (common::MaskEdBox* field : w.Msk1)
        EXPECT_TRUE(field->Text().isEmpty());
    EXPECT_EQ(w.Msk1[0]->MaxLength(), 20);
    EXPECT_EQ(w.Msk1[1]->MaxLength(), 20);
    EXPECT_EQ(w.Msk1[1]->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w.Msk1[2]->Mask(), QStringLiteral("####"));
    EXPECT_EQ(w.Check1->text(), QStringLiteral("Utente abilitato alla modifica peso da tastiera"));
}

TEST_F(UtentiWindow, PickingAUserShowsItsRightAndDepartments)
{
    Utenti& w = open();
    // Text left in the password field must go when a user is picked, or the next save would take
    // it as that user's new password.
    test::TypeText(*w.Msk1[1], QStringLiteral("xyz"));
    click(*w.ListView1, 0);
    EXPECT_EQ(w.Msk1[0]->Text(), QStringLiteral("Mario"));
    EXPECT_TRUE(w.Msk1[1]->Text().isEmpty());
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_EQ(texts(*w.ListView2), QStringList{QStringLiteral("5|L'ORTO")});

    click(*w.ListView2, 0);
    EXPECT_EQ(w.Msk1[2]->Text(), QStringLiteral("5"));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("L'ORTO"));
    test::SaveScreen(w, QStringLiteral("Utenti"));

    // Anna has no departments, so the row loaded for Mario must disappear rather than stay beside
    // her name.
    click(*w.ListView1, 1);
    EXPECT_EQ(w.Msk1[0]->Text(), QStringLiteral("Anna"));
    EXPECT_TRUE(w.Check1->isChecked());
    EXPECT_EQ(w.ListView2->itemCount(), 0);
}

TEST_F(UtentiWindow, InsertingANewUserStoresAHashFormAndClearsTheFields)
{
    Utenti& w = open();
    test::TypeText(*w.Msk1[0], QStringLiteral("Luigi"));
    test::TypeText(*w.Msk1[1], QStringLiteral("Verde"));
    w.Check1->setChecked(true);
    press(w.Command2[0]);
    expectLastBox(QStringLiteral("Utente inserito"), ui::mb::Information, kService);
    EXPECT_TRUE(w.Msk1[0]->Text().isEmpty());
    EXPECT_TRUE(w.Msk1[1]->Text().isEmpty());
    EXPECT_EQ(texts(*w.ListView1).last(), QStringLiteral("Luigi"));
    EXPECT_FALSE(accounts::IsClearTextForm(storedPassword(QStringLiteral("Luigi"))));
    EXPECT_EQ(count(QStringLiteral("SELECT PQCPESO FROM UTENTI WHERE USERID = 'Luigi'")), 1);
    // The login is tried with "luigi" although "Luigi" was stored: the user ID is matched without
    // regard to case.
    EXPECT_TRUE(accounts::CheckLogin(QStringLiteral("luigi"), QStringLiteral("Verde")));
}

// Picking a user while another station holds the database: its right cannot be read, so the box
// says the archive is busy and the form still shows the user picked before (not the new one with
// an unticked box a save would store); once free the same click shows it.
TEST_F(UtentiWindow, PickingAUserUnderAHeldDatabaseLeavesTheFormAsItWas)
{
    test::HeldDatabase other(db(), shop.databaseFile());
    Utenti& w = open();
    click(*w.ListView1, 0);
    // Held only after Mario has been picked, so the form has a complete user to fall back on when
    // Anna cannot be read.
    other.hold();
    ui->answer(ui::mb::OK);
    click(*w.ListView1, 1);
    other.release();
    // Exactly one box: picking Mario raised none, and the refused click raised a single one.
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Archivio in uso da un'altra postazione, riprovare"));
    EXPECT_EQ(w.Msk1[0]->Text(), QStringLiteral("Mario"));
    EXPECT_FALSE(w.Check1->isChecked());
    click(*w.ListView1, 1);
    EXPECT_EQ(w.Msk1[0]->Text(), QStringLiteral("Anna"));
    EXPECT_TRUE(w.Check1->isChecked());
}

// Picking a user leaves the password field empty, and an empty password on save means keep the
// stored one. Mario's Pippo therefore stays as it was, still in clear text, while the right goes
// from 0 to 1. The row count of 2 shows that the existing row was updated, although the box says
// the user was inserted.
TEST_F(UtentiWindow, SavingWithTheEmptyPasswordChangesOnlyTheRight)
{
    Utenti& w = open();
    click(*w.ListView1, 0);
    w.Check1->setChecked(true);
    press(w.Command2[0]);
    expectLastBox(QStringLiteral("Utente inserito"), ui::mb::Information, kService);
    EXPECT_EQ(storedPassword(QStringLiteral("Mario")), QStringLiteral("Pippo"));
    EXPECT_EQ(count(QStringLiteral("SELECT PQCPESO FROM UTENTI WHERE USERID = 'Mario'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM UTENTI")), 2);
    EXPECT_TRUE(accounts::CheckLogin(QStringLiteral("Mario"), QStringLiteral("Pippo")));
}

// MARIO finds the stored Mario, so no third user appears and the list keeps the stored spelling.
// The password typed is the same Pippo as before; what changes is its form, from clear text to
// hash.
TEST_F(UtentiWindow, ATypedPasswordReplacesAClearTextOneAndKeepsTheStoredUserId)
{
    Utenti& w = open();
    test::TypeText(*w.Msk1[0], QStringLiteral("MARIO"));
    test::TypeText(*w.Msk1[1], QStringLiteral("Pippo"));
    press(w.Command2[0]);
    EXPECT_EQ(texts(*w.ListView1), (QStringList{QStringLiteral("Mario"), QStringLiteral("Anna")}));
    EXPECT_FALSE(accounts::IsClearTextForm(storedPassword(QStringLiteral("Mario"))));
    EXPECT_TRUE(accounts::CheckLogin(QStringLiteral("Mario"), QStringLiteral("Pippo")));
}

TEST_F(UtentiWindow, AFailedSaveIsReportedAndTheFieldsAreClearedAnyway)
{
    Utenti& w = open();
    // Dropped after open(), so the window has already loaded its users and only the save meets the
    // missing table.
    db().execute(QStringLiteral("DROP TABLE UTENTI"));
    test::TypeText(*w.Msk1[0], QStringLiteral("Luigi"));
    press(w.Command2[0]);
    expectLastBox(QStringLiteral("E' accaduto un'errore durante l'inserimento dell'utente"), ui::mb::Critical,
                  QStringLiteral("Errore"));
    EXPECT_TRUE(w.Msk1[0]->Text().isEmpty());
}

TEST_F(UtentiWindow, DeletingAUserAsksFirstAndTakesItsDepartmentsAlong)
{
    Utenti& w = open();
    click(*w.ListView1, 0);
    press(w.Command2[1], ui::mb::Cancel);
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Siete sicuri di voler cancellare l'utente selezionato"));
    EXPECT_EQ(ui->boxes().back().icon, ui::mb::Question);
    EXPECT_EQ(ui->boxes().back().buttons, ui::mb::OKCancel);
    EXPECT_EQ(w.Msk1[0]->Text(), QStringLiteral("Mario"));
    EXPECT_EQ(w.ListView1->itemCount(), 2);

    // Together with the one queued by press() this makes two answers: the first confirms the
    // question, the second closes the notice that follows. The cancelled attempt above needed just
    // one.
    ui->answer(ui::mb::OK);
    press(w.Command2[1]);
    expectLastBox(QStringLiteral("Utente cancellato"), ui::mb::Information, kService);
    EXPECT_EQ(texts(*w.ListView1), QStringList{QStringLiteral("Anna")});
    // Mario's department 5 was the only assignment in the table, so zero means it went with him.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM UTENTI_REPARTI")), 0);
    EXPECT_TRUE(w.Msk1[0]->Text().isEmpty());
}

// The question is asked even with nothing picked, hence two answers for each button, and only
// after it does the notice say that nothing was deleted.
TEST_F(UtentiWindow, DeletingWithAnEmptyFieldSaysNothingWasDeleted)
{
    Utenti& w = open();
    ui->answer(ui::mb::OK);
    press(w.Command2[1]);
    expectLastBox(QStringLiteral("Nessun utente cancellato"), ui::mb::Exclamation, kService);
    EXPECT_EQ(w.ListView1->itemCount(), 2);

    ui->answer(ui::mb::OK);
    press(w.Command3[1]);
    expectLastBox(QStringLiteral("Nessun reparto cancellato"), ui::mb::Exclamation, kService);
}

TEST_F(UtentiWindow, AssigningADepartmentOnceAndOnlyOnce)
{
    Utenti& w = open();
    click(*w.ListView1, 0);
    test::TypeText(*w.Msk1[2], QStringLiteral("3x"));  // the mask takes digits only
    EXPECT_EQ(w.Msk1[2]->Text(), QStringLiteral("3"));
    // The description follows the typed code at once, before any button is pressed.
    EXPECT_EQ(w.Label2->text(), QStringLiteral("SALUMI"));
    press(w.Command3[0]);
    expectLastBox(QStringLiteral("Reparto assegnato"), ui::mb::Information, kService);
    EXPECT_TRUE(w.Msk1[2]->Text().isEmpty());
    EXPECT_TRUE(w.Label2->text().isEmpty());
    QStringList rows = texts(*w.ListView2);
    // Sorted because the test does not fix the order in which the window lists departments.
    rows.sort();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("3|SALUMI"), QStringLiteral("5|L'ORTO")}));

    const QString assignError = QStringLiteral("E' accaduto un'errore durante l'assegnazione del reparto");
    // Department 3 was assigned just above, so the second attempt must fail and leave two rows in
    // both the list and the table.
    test::TypeText(*w.Msk1[2], QStringLiteral("3"));
    press(w.Command3[0]);
    expectLastBox(assignError, ui::mb::Critical, QStringLiteral("Errore"));
    EXPECT_EQ(w.ListView2->itemCount(), 2);
    press(w.Command3[0]);  // an empty field is no number
    expectLastBox(assignError, ui::mb::Critical, QStringLiteral("Errore"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM UTENTI_REPARTI")), 2);
}

TEST_F(UtentiWindow, RemovingADepartmentAndCancellingStillRebuildsTheList)
{
    Utenti& w = open();
    click(*w.ListView1, 0);
    click(*w.ListView2, 0);
    press(w.Command3[1], ui::mb::Cancel);
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Siete sicuri di voler cancellare il reparto selezionato"));
    EXPECT_TRUE(w.Msk1[2]->Text().isEmpty());
    EXPECT_EQ(w.ListView2->itemCount(), 1);

    // The cancelled removal cleared the code field, so the row has to be picked again before the
    // second attempt.
    click(*w.ListView2, 0);
    ui->answer(ui::mb::OK);
    press(w.Command3[1]);
    expectLastBox(QStringLiteral("Reparto cancellato"), ui::mb::Information, kService);
    EXPECT_EQ(w.ListView2->itemCount(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM UTENTI_REPARTI")), 0);
}

TEST_F(UtentiWindow, ADepartmentOutsideTheLoggedInUsersShowsNoDescription)
{
    // Limits the logged-in user to department 3, set before the window loads. Mario's department 5
    // is still listed, since the assignment exists, but without its description.
    settings::RepartiUtente = QStringList{QStringLiteral("3")};
    Utenti& w = open();
    click(*w.ListView1, 0);
    EXPECT_EQ(texts(*w.ListView2), QStringList{QStringLiteral("5|")});
    test::TypeText(*w.Msk1[2], QStringLiteral("5"));
    EXPECT_TRUE(w.Label2->text().isEmpty());
    // setText replaces the 5 and still updates the label, so the lookup does not depend on key
    // presses.
    w.Msk1[2]->setText(QStringLiteral("3"));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("SALUMI"));
}

TEST_F(UtentiWindow, EsciClosesTheWindow)
{
    Utenti& w = open();
    // Closing only hides the window here: the object lives on in the fixture, so isVisible() may
    // still be asked.
    w.Command2[2]->click();
    EXPECT_FALSE(w.isVisible());
}

}  // namespace
