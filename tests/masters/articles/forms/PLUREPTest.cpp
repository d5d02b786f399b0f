/*
 * Runs the department price list PLUREP over three articles of department 3 and reads the PLU rows
 * back to see what a save wrote. PLUREPWindow calls the window's handlers directly, while
 * PLUREPTyped reuses its rows but builds a window in each test and works it with simulated keys
 * and clicks. The row editor and the message boxes open inside the call under test, so their
 * answers have to be queued before that call.
 */
#include "common/forms/FormsTestKit.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "common/forms/VTip.h"
#include "masters/articles/forms/PLUREP.h"
#include "state/ProgramState.h"
#include "support/ArticleFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using namespace talvero;
using namespace talvero::masters::articles;
using masters::articles::test::ArticleTest;

namespace {

using Stored = QList<QStringList>;

class PLUREPWindow : public ArticleTest {
protected:
    // Removes department 3 first so that its insert cannot meet an existing row. Article 5 carries
    // FLAG 2, which marks it deleted, while 4 and 6 are live. The bar in 'Lonza|stagionata' shows
    // that a separator character inside a description does not split the list row.
    void SetUp() override
    {
        exec("DELETE FROM REPARTI WHERE CODREP = 3");
        exec("INSERT INTO REPARTI (CODREP, DESREP) VALUES (3, 'Salumi')");
        exec("INSERT INTO PLU (CODREP, CODPLU, DESPLU, PREVEN1, PREVEN2, PREZZO1E, PREZZO2E, FLAG, FLAG2) VALUES "
             "(3, 4, 'Lonza|stagionata', 19360, 0, 10, 0, 0, 0), (3, 5, 'Coppa', 1930, 0, 1, 0, 2, 0), "
             "(3, 6, 'Speck', 3870, 0, 2, 0, 0, 0)");
    }
    // Setting the department alone is not enough here: the call for focus reaching field 1 stands
    // for the user leaving field 0, and the tests expect the name and the list to be filled after
    // it.
    void open()
    {
        window = std::make_unique<PLUREP>();
        window->show();
        window->Msk1[0]->setText(QStringLiteral("3"));
        window->Msk1_GotFocus(1);
    }
    Stored article(int code)
    {
        // Selects by CODPLU without the department, so the single-row expectations hold only while
        // no other department has an article with the same code.
        return rows(QStringLiteral("SELECT PREZZO1E, PREZZO2E, PREVEN1, FLAG FROM PLU WHERE CODPLU = %1").arg(code));
    }
    // The row editor's answer: the two price cells typed, then ended or abandoned.
    void editPrices(const QString& first, const QString& second, bool end, bool screen = false)
    {
        // The lambda runs later, when the click opens the editor, so it copies the texts and
        // flags; references to the caller's temporary strings would be dangling by then.
        ui->answerModal([=, this](QWidget* w) {
            auto* editor = dynamic_cast<common::VTipEditor*>(w);
            EXPECT_NE(editor, nullptr);
            if (!editor)
                return 0;
            editor->cells[2]->setText(first);
            editor->cells[3]->setText(second);
            if (screen)
                saveWithEditor(*editor);
            // end() closes the editor as a finished edit and reject() as an abandoned one; this is
            // the only difference between the edits that reach PLU and the one that must not.
            end ? editor->end() : editor->reject();
            return 0;
        });
    }
    void saveWithEditor(common::VTipEditor& editor)
    {
        editor.show();
        // The grab of the window does not contain the editor, which is a window of its own, so its
        // picture is painted on top at its screen position converted to window coordinates. The
        // painter has to end before the pixmap is handed to the label.
        QPixmap picture = window->grab();
        QPainter painter(&picture);
        painter.drawPixmap(window->mapFromGlobal(editor.pos()), editor.grab());
        painter.end();
        QLabel shot;
        shot.setPixmap(picture);
        shot.resize(picture.size());
        shot.show();
        talvero::test::SaveScreen(shot, QStringLiteral("PLUREP"));
    }
    std::unique_ptr<PLUREP> window;
};

TEST_F(PLUREPWindow, ARowEditSavesTheEuroPricesAndAnAbandonedOneNothing)
{
    open();
    EXPECT_EQ(window->Label2[0]->text(), QStringLiteral("Salumi"));
    ASSERT_EQ(window->ListView1->itemCount(), 2);  // the deleted article is not listed
    EXPECT_EQ(window->ListView1->rowTexts(window->ListView1->item(0)),
              (QStringList{"4", "Lonza|stagionata", "10,00", "0,00"}));
    window->ListView1->setSelectedItem(window->ListView1->item(0));
    editPrices(QStringLiteral("12,50"), QString(), true, true);
    window->ListView1_Click();
    // The lire price follows the euro one: 12.5 × 1936.27 is 24203.375, stored as 24200. The
    // emptied second price is stored as 0.0, and FLAG goes from 0 to 1.
    EXPECT_EQ(article(4), (Stored{{"12.5", "0.0", "24200", "1"}}));
    EXPECT_EQ(rows("SELECT TIPO, NEWPRZ1 FROM RPMODIFICHE"), (Stored{{"MODIFICA", "12.5"}}));
    EXPECT_EQ(window->ListView1->item(0)->text(2), QStringLiteral("12,50"));

    // Resets the 1 left by the first save, so that a 0 read after the abandoned edit proves that
    // nothing was written. Without a WHERE it also clears the deletion mark of article 5, yet row
    // 1 is still expected to show article 6.
    exec("UPDATE PLU SET FLAG = 0");
    window->ListView1->setSelectedItem(window->ListView1->item(1));
    editPrices(QStringLiteral("99"), QStringLiteral("1"), false);
    window->ListView1_Click();
    EXPECT_EQ(article(6), (Stored{{"2.0", "0.0", "3870", "0"}}));
    EXPECT_EQ(window->ListView1->item(1)->text(2), QStringLiteral("2,00"));

    // A price cell that is no number is refused; the row shows what is stored.
    window->ListView1->setSelectedItem(window->ListView1->item(1));
    editPrices(QStringLiteral("2,5,0"), QString(), true);
    ui->answer(ui::mb::OK);
    window->ListView1_Click();
    EXPECT_EQ(article(6), (Stored{{"2.0", "0.0", "3870", "0"}}));
    EXPECT_EQ(window->ListView1->item(1)->text(2), QStringLiteral("2,00"));
}

TEST_F(PLUREPWindow, TheSaveButtonInLireModeAndItsMessages)
{
    // Set before the window is built. The price fields then hold lire, so article 4 loads as 19360
    // instead of 10,00.
    mainwin::ModoLire = 1;
    open();
    EXPECT_EQ(window->Command2[0]->text(), QStringLiteral("&Inserisci"));
    ui->answer(ui::mb::OK);
    window->Command2_Click(0);
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Digitare il codice PLU."));
    window->Msk1[1]->setText(QStringLiteral("4"));
    // Typing the code is enough to load the article, and the button changes from insert to modify
    // because the code was found.
    EXPECT_EQ(window->Msk1[2]->Text(), QStringLiteral("19360"));
    EXPECT_EQ(window->Command2[0]->text(), QStringLiteral("&Modifica"));
    window->Msk1[2]->setText(QStringLiteral("24200"));
    window->Msk1[3]->setText(QStringLiteral("0"));
    window->Command2_Click(0);
    // The conversion runs the other way in lire mode: 24200 / 1936.27 is 12.498, stored as 12.5
    // euro. The typed 24200 is kept as it is, and no row goes to RPMODIFICHE.
    EXPECT_EQ(article(4), (Stored{{"12.5", "0.0", "24200", "1"}}));
    EXPECT_TRUE(rows("SELECT * FROM RPMODIFICHE").isEmpty());
    EXPECT_TRUE(window->Msk1[1]->Text().isEmpty());
    EXPECT_TRUE(window->Msk1[2]->Text().isEmpty());
    // A deleted article typed by hand is not loaded, and saving it writes nothing.
    window->Msk1[1]->setText(QStringLiteral("5"));
    EXPECT_TRUE(window->Msk1[2]->Text().isEmpty());
    window->Msk1[2]->setText(QStringLiteral("5000"));
    window->Command2_Click(0);
    EXPECT_EQ(article(5), (Stored{{"1.0", "0.0", "1930", "2"}}));
}

}  // namespace

namespace {

// The price-only list driven from the keyboard and the mouse.
class PLUREPTyped : public PLUREPWindow {
protected:
    talvero::test::TypedRoad road;
};

TEST_F(PLUREPTyped, APriceTypedInTheRowEditorIsSavedAndTheEditorCoversOnlyItsRow)
{
    PLUREP w;
    // Registered before the window runs, because the editor appears only during the later click on
    // row 0. visualItemRect is relative to the viewport, hence the mapping to screen coordinates
    // before the two rectangles are compared.
    road.onWindow([&](QWidget& editor) {
        const QRect row = w.ListView1->visualItemRect(w.ListView1->item(0));
        const QRect rowOnScreen(w.ListView1->viewport()->mapToGlobal(row.topLeft()), row.size());
        const QRect at(editor.mapToGlobal(QPoint(0, 0)), editor.size());
        EXPECT_GE(at.top(), rowOnScreen.top());
        EXPECT_LE(at.bottom(), rowOnScreen.bottom()) << "the editor covers the next row";
        auto& cells = dynamic_cast<common::VTipEditor&>(editor).cells;
        talvero::test::Retype(*cells[2], QStringLiteral("13,40"));
        talvero::test::Enter();
    });
    road.exec(w, [&](QWidget&) {
        talvero::test::Type(*w.Msk1[0], QStringLiteral("3"));
        talvero::test::Tab();
        // Inside a lambda a failed ASSERT leaves only the lambda, not the whole test.
        ASSERT_TRUE(w.Msk1[1]->hasFocus());
        // Tab leaves the price fields too.
        talvero::test::Tab();
        talvero::test::Tab();
        // Two tabs go from field 1 over 2 to 3, and the two backward tabs return to field 1.
        EXPECT_TRUE(w.Msk1[3]->hasFocus());
        talvero::test::Tab(true);
        talvero::test::Tab(true);
        ASSERT_TRUE(w.Msk1[1]->hasFocus());
        talvero::test::ClickRow(*w.ListView1, 0);
        talvero::test::Click(*w.Command2[3]);
    });
    // 13.4 × 1936.27 is 25946.02 and 25940 is expected, so the lire price is cut down to a whole
    // ten, not rounded to the nearest one.
    EXPECT_EQ(article(4), (Stored{{"13.4", "0.0", "25940", "1"}}));
}

// An Alt+letter that is no accelerator of the window types nothing into the price.
TEST_F(PLUREPTyped, AnAltLetterNeverTypesIntoThePrice)
{
    PLUREP w;
    road.exec(w, [&](QWidget&) {
        talvero::test::Type(*w.Msk1[0], QStringLiteral("3"));
        talvero::test::Tab();
        talvero::test::Type(*w.Msk1[1], QStringLiteral("4"));
        talvero::test::Tab();
        EXPECT_EQ(w.Command2[0]->text(), QStringLiteral("&Modifica"));
        talvero::test::Retype(*w.Msk1[2], QStringLiteral("9,90"));
        talvero::test::Accelerator(w, 'i');
        EXPECT_EQ(w.Msk1[2]->Text(), QStringLiteral("9,90"));
        talvero::test::Click(*w.Command2[4]);  // "A&nnulla"
        talvero::test::Click(*w.Command2[3]);
    });
}

}  // namespace
