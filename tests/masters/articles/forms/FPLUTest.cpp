/*
 * Drives the article window through its fields and buttons and compares the result with labels,
 * message boxes and table rows. Each window test goes through open(), which builds a fresh window
 * and fills in department 3; the article code in field 1 comes next, since it decides between
 * changing a stored article and inserting a new one. The last test covers the five-price dialog
 * alone.
 */
#include "common/forms/FormsTestKit.h"
#include "common/forms/MaskEdBox.h"
#include "support/ArticleFixture.h"
#include "masters/articles/forms/FPLU.h"
#include "masters/departments/forms/EURO.h"
#include "state/FlagFilterState.h"
#include "state/ProgramState.h"
#include "state/Setup.h"
#include "transfer/SendPluWindow.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace talvero;
using namespace talvero::masters::articles;
using masters::articles::test::ArticleTest;

namespace {

class FPLUWindow : public ArticleTest {
protected:
    void SetUp() override
    {
        // The table is emptied so that the rates are known: code 1 is 10%, code 2 is 22%, and any
        // other code, such as the 12 typed in the save test, has no row.
        exec("DELETE FROM IVA");
        exec("INSERT INTO IVA VALUES (1,'Ridotta',10),(2,'Ordinaria',22)");
        // The bar in the description stands for a line break: 'Arrosto|di vitello' is shown as two
        // lines in Text1.
        exec("INSERT INTO PLU (CODREP, CODPLU, DESPLU, PREZZO1E, FLAG) VALUES (3, 1, 'Arrosto|di vitello', 9.9, 0), "
             "(5, 2, 'Salame', 4, 1), (7, 3, 'Grana', 12, 0)");
    }
    void open()
    {
        window = std::make_unique<FPLU>();
        window->show();
        window->setText(0, QStringLiteral("3"));
    }
    std::unique_ptr<FPLU> window;
};

TEST_F(FPLUWindow, ScreensOfTheFullAndTheReducedLayout)
{
    settings::setup().PLUFormLight = QStringLiteral("0");
    open();
    window->setText(1, QStringLiteral("1"));
    window->ShowData();
    EXPECT_EQ(window->Command2[0]->text(), QStringLiteral("&Modifica"));
    EXPECT_EQ(window->Text1->toPlainText(), QStringLiteral("Arrosto\ndi vitello"));
    talvero::test::SaveScreen(*window, QStringLiteral("FPLU"));
    EXPECT_EQ(talvero::test::ControlsOutOfSight(*window), QStringList());
    const int fullHeight = window->height();

    // The setting is changed before open() because a new window is built there. In the reduced
    // layout field 20 is hidden, field 4 takes its horizontal position and the window is 60 pixels
    // lower in height.
    settings::setup().PLUFormLight = QStringLiteral("1");
    open();
    window->setText(1, QStringLiteral("1"));
    EXPECT_FALSE(window->Frame3->isVisible());
    EXPECT_FALSE(window->Command3[0]->isVisible());
    EXPECT_FALSE(window->Msk1[20]->isVisible());
    EXPECT_EQ(window->Msk1[4]->x(), window->Msk1[20]->x());
    EXPECT_EQ(window->height(), fullHeight - 60);
    talvero::test::SaveScreen(*window, QStringLiteral("FPLU_light"));
}

TEST_F(FPLUWindow, TheCalculatorRunsThroughTheFields)
{
    open();
    window->setText(1, QStringLiteral("50"));
    window->setText(20, QStringLiteral("10"));
    window->setText(5, QStringLiteral("1"));
    EXPECT_EQ(window->Label2[6]->text(), QStringLiteral("10"));
    // Cost 10 plus 20% is 12, and 10% VAT on that makes 13,2. Label2[8] shows 2,2, which is the
    // price less the cost with VAT, 13,2 - 11.
    window->setText(7, QStringLiteral("20"));
    EXPECT_EQ(window->text(11), QStringLiteral("13,2"));
    EXPECT_EQ(window->Label2[8]->text(), QStringLiteral("2,2"));
    // The same sum runs backwards from a typed price: 16,5 without 10% VAT is 15, which is 50%
    // over the cost of 10.
    window->setText(11, QStringLiteral("16,5"));
    EXPECT_EQ(window->text(7), QStringLiteral("50"));
    EXPECT_EQ(window->Label2[8]->text(), QStringLiteral("5,5"));
    // Twelve characters leave 88; a fourth line is refused.
    window->Text1->setPlainText(QStringLiteral("Costata di m"));
    EXPECT_EQ(window->Label1[7]->text(), QStringLiteral("CARATTERI DISPONIBILI : 88 SU 100"));
    window->Text1->setPlainText(QStringLiteral("a\nb\nc\nd"));
    window->Text1->setFocus();
    talvero::test::PressKey(*window->Text1, Qt::Key_Return);
    EXPECT_EQ(window->Text1->toPlainText().count(QLatin1Char('\n')), 3);
}

TEST_F(FPLUWindow, SaveChecksAndStoresTheClassAfterTheArticle)
{
    open();
    // The answer is queued ahead of setText because entering article 0 raises the box at once,
    // without a save.
    ui->answer(ui::mb::OK);
    window->setText(1, QStringLiteral("0"));
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Non puo' esistere un codice PLU a 0"));
    window->setText(1, QStringLiteral("60"));
    ui->answer(ui::mb::OK);
    window->Command2_Click(0);
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Digitare la descrizione del PLU."));
    window->Text1->setPlainText(QStringLiteral("Lonza"));
    window->setText(5, QStringLiteral("12"));
    ui->answer(ui::mb::OK);
    window->Command2_Click(0);
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Digitare un codice IVA valido"));
    window->setText(5, QStringLiteral("1"));
    window->setText(11, QStringLiteral("1,20"));
    // Entry 1 of the combo is stored as SHCODE 102. FLAG is 1 in both rows, and since article 60
    // was not seeded, the change list records INSERIMENTO.
    window->Combo1->setCurrentIndex(1);
    window->Command2_Click(0);
    EXPECT_EQ(window->Command2[0]->text(), QStringLiteral("&Modifica"));
    EXPECT_EQ(rows("SELECT PREZZO1E, FLAG FROM PLU WHERE CODPLU = 60"), (QList<QStringList>{{"1.2", "1"}}));
    EXPECT_EQ(rows("SELECT SHCODE, FLAG FROM SHCODE WHERE CODPLU = 60"), (QList<QStringList>{{"102", "1"}}));
    EXPECT_EQ(rows("SELECT TIPO, NEWPRZ1 FROM RPMODIFICHE"), (QList<QStringList>{{"INSERIMENTO", "1.2"}}));
    EXPECT_DOUBLE_EQ(window->ValoriEuro[0], 0.0);
}

TEST_F(FPLUWindow, LeavingTheSendWindowBuildsNothingAndGivesTheLockBack)
{
    settings::setup().LockFile = shop.file(QStringLiteral("LOCK.SEM"));
    bool lockedWhileChoosing = false;
    transfer::InstallSendPluWindow([&](QWidget*) {
        lockedWhileChoosing = QFile::exists(settings::setup().LockFile);
        return int16_t(2);
    });
    open();
    window->Command2_Click(5);
    transfer::InstallSendPluWindow({});
    EXPECT_TRUE(lockedWhileChoosing);
    EXPECT_FALSE(QFile::exists(settings::setup().LockFile));
    EXPECT_FALSE(QFile::exists(shop.file(QStringLiteral("PENDING.LOG"))));
}

TEST_F(FPLUWindow, FivePriceDialogShowsAndTakesTheValues)
{
    masters::EURO dialog({0.0, 1234.5, 2.0, 0.0, 3.125});
    dialog.show();
    EXPECT_EQ(dialog.Mask1[1]->Text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(dialog.Mask1[0]->Text(), QStringLiteral(",00"));
    talvero::test::SaveScreen(dialog, QStringLiteral("EURO"));
    // An emptied price reads back as 0, while the untouched 3.125 comes back rounded to two
    // decimals as 3.13.
    dialog.Mask1[2]->setText(QString());
    dialog.Command2_Click(0);
    EXPECT_DOUBLE_EQ(dialog.ValoriEuro[1], 1234.5);
    EXPECT_DOUBLE_EQ(dialog.ValoriEuro[2], 0.0);
    EXPECT_DOUBLE_EQ(dialog.ValoriEuro[4], 3.13);
}

}  // namespace
