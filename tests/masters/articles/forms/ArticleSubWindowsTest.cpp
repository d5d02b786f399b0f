/*
 * Opens the side windows of an article against a test shop database and checks what they show,
 * refuse and store. The answer to a message box is scripted on ui before the call that raises the
 * box, and the box text is read back afterwards. The windows receive their article as literal
 * values, and the test bodies insert no article row.
 */
#include "common/forms/FormsTestKit.h"
#include "common/forms/MaskEdBox.h"
#include "masters/articles/forms/ArticleSideWindows.h"
#include "masters/articles/ArticleSubWindows.h"
#include "masters/articles/forms/GLEAMPLU.h"
#include "masters/articles/forms/SALDOMOV.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"

#include <QDialog>
#include <QLineEdit>
#include <memory>

using namespace talvero;

namespace {

class ArticleSubWindows : public test::ShopDatabaseTest {
protected:
    test::ScriptedUiScope ui;
};

TEST_F(ArticleSubWindows, TheRegisteredWindowsOpenOnTheArticleAndShowWhole)
{
    const auto factory = masters::articles::ArticleSideWindowMakers();
    ASSERT_EQ(factory.size(), 3);
    const masters::articles::ArticleContext context{"1", "123", "SALUMERIA", "SALAME\r\nNOSTRANO"};
    for (const auto& [name, make] : factory) {
        // Built without a parent, so the unique_ptr is the sole owner and each window is destroyed
        // before the next one is made.
        std::unique_ptr<QDialog> window(make(context, nullptr));
        window->show();
        EXPECT_EQ(test::ControlsOutOfSight(*window), QStringList()) << qPrintable(name);
        test::SaveScreen(*window, name);
    }
}

TEST_F(ArticleSubWindows, GleamRefusesAThresholdAbove100AndStockBalanceOfNoMovementIsZero)
{
    masters::articles::GLEAMPLU gleam("1", "123", "SALUMERIA", "SALAME", nullptr);
    // 101 is the first whole number past the limit. The refusal is checked three ways: the false
    // return, the box text and a GLEAM table still empty.
    gleam.Mask1[1]->setText(QStringLiteral("101"));
    ui->answer(ui::mb::OK);
    EXPECT_FALSE(gleam.SaveData());
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("La percentuale non puo' superare il 100%."));
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM GLEAM")).toLong(), 0);

    masters::articles::SALDOMOV balance({"1", "NEGOZIO"}, {"1", "SALUMERIA"}, {"123", "SALAME"});
    balance.show();
    balance.Command2_Click(0);
    for (QLineEdit* result : balance.Sal1)
        EXPECT_EQ(result->text(), QStringLiteral(",00"));
    EXPECT_EQ(test::ControlsOutOfSight(balance), QStringList());
    test::SaveScreen(balance, QStringLiteral("SALDOMOV"));
}

// A window that this build does not hold (the article print) says so instead of doing nothing.
TEST_F(ArticleSubWindows, AWindowThatIsNotThereSaysSo)
{
    masters::articles::ClearArticleSubWindows();
    ui->answer(ui::mb::OK);
    EXPECT_FALSE(masters::articles::OpenArticleSubWindow(QStringLiteral("PLUPRT"), nullptr, {"1", "", "SALUMERIA", ""}));
    // back() below needs at least one box, so a missing box ends the test here.
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(ui->boxes().back().text,
              QStringLiteral("La finestra PLUPRT non è disponibile in questa versione del programma."));
}

}  // namespace
