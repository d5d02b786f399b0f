// The receipt texts, label text and descriptive texts windows through their controls.
#include "common/forms/FormsTestKit.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "masters/texts/forms/TDESC.h"
#include "masters/texts/forms/TESTISCO.h"
#include "masters/texts/forms/TESTOETI.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace talvero;

namespace {

// Fixture for windows driven through their real controls, with the result read both from the
// controls and from the database.
class TextTableWindows : public test::ShopDatabaseTest {
protected:
    void SetUp() override
    {
        // The schema is upgraded before the rows go in, and the tables are emptied so that exactly
        // two departments and two special characters remain. The row and combo counts in the tests
        // depend on this.
        test::UseUpgradedSchema(shop);
        for (const char* sql : {"DELETE FROM REPARTI", "DELETE FROM CARAT", "DELETE FROM TESTOSCO", "DELETE FROM TDESC",
                                "DELETE FROM TETICHE", "INSERT INTO REPARTI (CODREP, DESREP) VALUES (7, 'GASTRONOMIA')",
                                "INSERT INTO REPARTI (CODREP, DESREP) VALUES (8, 'PESCHERIA')",
                                "INSERT INTO CARAT (DATETI, ALTEZZA, NUMCAR, DESCAR) VALUES (1, 2, 30, 'Grassetto')",
                                "INSERT INTO CARAT (DATETI, ALTEZZA, NUMCAR, DESCAR) VALUES (2, 4, 15, 'Doppia altezza')"})
            db().execute(QString::fromUtf8(sql));
    }
    // Returns a single value as text. Tests that need several columns join them with '|' in the
    // SQL.
    QString one(const QString& sql) { return shop.scalar(sql).toString(); }
    // Selects the row before raising the click signal, so that a handler looking at the selection
    // finds the same row. An unknown code does nothing and reports nothing.
    static void clickRow(common::ListView& list, const QString& code)
    {
        for (int r = 0; r < list.itemCount(); ++r)
            if (list.item(r)->text(0) == code) {
                list.setSelectedItem(list.item(r));
                emit list.ItemClick(list.item(r));
            }
    }
    test::ScriptedUiScope ui;
};

TEST_F(TextTableWindows, ReceiptTextsTakeTheirMarkersAndTheWindowEmptiesAfterASave)
{
    texts::TESTISCO window;
    window.show();
    // Qt gives keyboard focus only within the active window, and where a marker goes depends on
    // which text had the focus.
    QApplication::setActiveWindow(&window);
    // Keeps the focus on the department number, so that neither text has been visited when the
    // first marker is pressed.
    window.Msk1->setFocus();
    EXPECT_EQ(window.ListView1->itemCount(), 2);  // the departments, not the texts
    clickRow(*window.ListView1, QStringLiteral("7"));
    EXPECT_EQ(window.Msk1->Text(), QStringLiteral("7"));
    EXPECT_EQ(window.Label1->text(), QStringLiteral("GASTRONOMIA"));
    // Choosing a department fills the fields from code, which must not count as a change by the
    // user.
    EXPECT_FALSE(window.Command2[0]->isEnabled());
    // No text had the focus yet: the marker goes nowhere.
    window.Command1[0]->click();
    EXPECT_TRUE(window.Text1->toPlainText().isEmpty());
    window.Text2->setPlainText(QStringLiteral("GRAZIE"));
    EXPECT_FALSE(window.Command2[0]->isEnabled());  // only the initial text's changes count
    // Gives the markers a target: from now on they go into this text.
    window.Text1->setFocus();
    test::TypeText(*window.Text1, QStringLiteral("BENVENUTI"));
    EXPECT_TRUE(window.Command2[0]->isEnabled());
    window.Command1[0]->click();
    // Position 1 of the combo box stands for 'Doppia altezza', and its marker is 211 + 1 = 212.
    // The first button needs no choice and adds the line break, 210.
    window.Combo1->setCurrentIndex(1);
    window.Command1[1]->click();
    const QString header = QStringLiteral("BENVENUTI") + QChar(210) + QChar(212);
    EXPECT_EQ(window.Text1->toPlainText(), header);
    test::SaveScreen(window, QStringLiteral("TESTISCO"));
    EXPECT_EQ(test::ControlsOutOfSight(window), QStringList());
    window.Command2[0]->click();
    // The final text is stored together with the initial one, even though changing it alone had
    // not enabled the save button.
    EXPECT_EQ(one(QStringLiteral("SELECT HEADER || '|' || FOOTER FROM TESTOSCO WHERE CODREP = 7")),
              header + QStringLiteral("|GRAZIE"));
    // Emptied, the special characters listed again with none chosen.
    EXPECT_TRUE(window.Msk1->Text().isEmpty());
    EXPECT_TRUE(window.Text1->toPlainText().isEmpty());
    EXPECT_EQ(window.Combo1->count(), 2);
    EXPECT_EQ(window.Combo1->currentIndex(), -1);
    EXPECT_FALSE(window.dataChanged());
    // Loaded again; a No to the delete keeps the row and still empties the window.
    window.Msk1->setText(QStringLiteral("7"));
    EXPECT_EQ(window.Text1->toPlainText(), header);
    EXPECT_EQ(window.Command2[0]->text(), QStringLiteral("&Modifica"));
    ui->answer(ui::mb::No);
    window.Command2[1]->click();
    EXPECT_TRUE(window.Msk1->Text().isEmpty());
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM TESTOSCO")), QStringLiteral("1"));
    // A save without a department is refused.
    ui->answer(ui::mb::OK);
    // The handler is called directly, so its own check of the department runs whether or not the
    // button is enabled.
    window.Command2_Click(0);
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Digitare il codice del reparto."));
}

TEST_F(TextTableWindows, TheLabelTextIsInsertedOnceAndThenUpdated)
{
    texts::TESTOETI window;
    window.show();
    // The table is empty, so there is nothing to save and nothing to delete yet.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(window.Command2[i]->isEnabled()) << i;
    window.Text1->setPlainText(QStringLiteral("Prodotto artigianale\nd'Italia"));
    EXPECT_TRUE(window.dataChanged());
    window.Command2[0]->click();
    // The caption does not switch to "&Modifica" after the first save, so it cannot be used to
    // tell an insert from an update.
    EXPECT_EQ(window.Command2[0]->text(), QStringLiteral("&Inserisci"));
    EXPECT_TRUE(window.Command2[1]->isEnabled());
    window.Text1->setPlainText(QStringLiteral("Prodotto locale"));
    window.Command2[0]->click();
    // Count and text in one value: a second insert would give 2, and a lost update would still
    // show the old text.
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) || '|' || MAX(TETICHET) FROM TETICHE")),
              QStringLiteral("1|Prodotto locale"));
    test::SaveScreen(window, QStringLiteral("TESTOETI"));
    EXPECT_EQ(test::ControlsOutOfSight(window), QStringList());
    ui->answer(ui::mb::Yes);
    window.Command2[1]->click();
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM TETICHE")), QStringLiteral("0"));
    // Once the last row is gone the delete button has nothing to act on.
    EXPECT_FALSE(window.Command2[1]->isEnabled());
}

TEST_F(TextTableWindows, ADepartmentChangeEmptiesTheNumberTheTextAndTheButtons)
{
    // Number 1 exists in both departments and 8 also holds a row marked as deleted with FLAG 2, so
    // the list has to filter by department and by flag.
    db().execute(QStringLiteral("INSERT INTO TDESC (CODREP, CODTES, DESCR1, FLAG) VALUES (7, 1, 'Senza glutine', 1), "
                                "(8, 1, 'Pescato in Adriatico', 1), (8, 2, 'Cancellato', 2)"));
    texts::TDESC window;
    window.show();
    // Setting the department alone brings up its name and its list.
    window.Msk1[0]->setText(QStringLiteral("7"));
    EXPECT_EQ(window.Label1->text(), QStringLiteral("GASTRONOMIA"));
    ASSERT_EQ(window.ListView1->itemCount(), 1);
    clickRow(*window.ListView1, QStringLiteral("1"));
    EXPECT_EQ(window.Msk1[1]->Text(), QStringLiteral("1"));
    EXPECT_EQ(window.Text1->toPlainText(), QStringLiteral("Senza glutine"));
    EXPECT_EQ(window.Command2[0]->text(), QStringLiteral("&Modifica"));
    EXPECT_TRUE(window.Command2[1]->isEnabled());
    // Changes the department while a text of department 7 is loaded. If number and text stayed,
    // the next save would write them under department 8.
    window.Msk1[0]->setText(QStringLiteral("8"));
    EXPECT_TRUE(window.Msk1[1]->Text().isEmpty());
    EXPECT_TRUE(window.Text1->toPlainText().isEmpty());
    EXPECT_FALSE(window.Command2[0]->isEnabled());
    EXPECT_FALSE(window.Command2[1]->isEnabled());
    EXPECT_EQ(window.ListView1->itemCount(), 1);  // the deleted text stays out
    test::SaveScreen(window, QStringLiteral("TDESC"));
    EXPECT_EQ(test::ControlsOutOfSight(window), QStringList());
    // A new text under the department shown.
    window.Msk1[1]->setText(QStringLiteral("3"));
    window.Text1->setPlainText(QStringLiteral("Allevato all'aperto"));
    window.Command2[0]->click();
    // The new row belongs to department 8 and gets FLAG 1, the value of a listed text.
    EXPECT_EQ(one(QStringLiteral("SELECT DESCR1 || '|' || FLAG FROM TDESC WHERE CODREP = 8 AND CODTES = 3")),
              QStringLiteral("Allevato all'aperto|1"));
    // The text of the department shown before is untouched by the save.
    EXPECT_EQ(one(QStringLiteral("SELECT DESCR1 FROM TDESC WHERE CODREP = 7")), QStringLiteral("Senza glutine"));
    // The list is refreshed by the save: number 1 and the new number 3, with the deleted 2 still
    // left out.
    EXPECT_EQ(window.ListView1->itemCount(), 2);
}

}  // namespace
