#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "masters/articles/ArticleInput.h"
#include "masters/articles/forms/FPLU.h"
#include "support/ArticleFixture.h"
#include "support/RawRows.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace talvero;
using namespace talvero::masters::articles;
using masters::articles::test::ArticleTest;
namespace f = masters::articles::field;

namespace {

// The article window driven from the keyboard: what is typed is what is stored.
class FPLUTyped : public ArticleTest {
protected:
    void SetUp() override
    {
        exec("DELETE FROM IVA");
        exec("INSERT INTO IVA VALUES (1,'Ridotta',10),(2,'Ordinaria',22)");
        exec("INSERT INTO PLU (CODREP, CODPLU, DESPLU, CODGM, CODPRE, CODIVA1, PREZZO1E, FLAG) "
             "VALUES (1, 1, 'Arrosto', 1, 0, 1, 16.33, 0)");
    }
    // Opens the window, types the department and the article and leaves the article field.
    void openArticle(FPLU& w, const QString& article)
    {
        talvero::test::Type(*w.Msk1[f::Department], QStringLiteral("1"));
        talvero::test::Tab();
        talvero::test::Type(*w.Msk1[f::Article], article);
        talvero::test::Tab();
    }
    talvero::test::TypedRoad road;
};

TEST_F(FPLUTyped, APriceTypedOverTheStoredOneIsSavedAndListed)
{
    FPLU window;
    road.exec(window, [&](QWidget&) {
        openArticle(window, QStringLiteral("1"));
        EXPECT_EQ(window.Command2[0]->text(), QStringLiteral("&Modifica"));
        talvero::test::Retype(*window.Msk1[f::Price1], QStringLiteral("17,50"));
        talvero::test::Tab();
        EXPECT_EQ(window.text(f::Price1), QStringLiteral("17,50"));
        talvero::test::Click(*window.Command2[0]);
        talvero::test::Click(*window.Command2[3]);
    });
    EXPECT_EQ(rows("SELECT PREZZO1E FROM PLU WHERE CODREP = 1 AND CODPLU = 1"), (QList<QStringList>{{"17.5"}}));
    EXPECT_EQ(rows("SELECT OLDPRZ1, NEWPRZ1 FROM RPMODIFICHE"), (QList<QStringList>{{"16.33", "17.5"}}));
}

TEST_F(FPLUTyped, ANewArticleKeepsItsTypedPrice)
{
    FPLU window;
    road.exec(window, [&](QWidget&) {
        openArticle(window, QStringLiteral("60"));
        EXPECT_EQ(window.Command2[0]->text(), QStringLiteral("&Inserisci"));
        talvero::test::Type(*window.Text1, QStringLiteral("Lonza"));
        talvero::test::Retype(*window.Msk1[f::Vat1], QStringLiteral("1"));
        talvero::test::Retype(*window.Msk1[f::Price1], QStringLiteral("5,50"));
        talvero::test::Tab();
        talvero::test::Click(*window.Command2[0]);
        talvero::test::Click(*window.Command2[3]);
    });
    EXPECT_EQ(rows("SELECT PREZZO1E, CODIVA1 FROM PLU WHERE CODPLU = 60"), (QList<QStringList>{{"5.5", "1"}}));
}

// A short-code class the database refuses is told; the article is stored and a second save, once
// the class can be stored, stores it.
TEST_F(FPLUTyped, AClassThatIsNotStoredIsTold)
{
    talvero::test::RawExecUnchecked(
        shop.connection().handle(),
        "CREATE TRIGGER refuse BEFORE INSERT ON SHCODE BEGIN SELECT RAISE(ABORT, 'no'); END");
    FPLU window;
    road.answer(ui::mb::OK, QStringLiteral("tracciabilità del PLU"));
    road.exec(window, [&](QWidget&) {
        openArticle(window, QStringLiteral("1"));
        window.Combo1->setFocus();
        QTest::keyClick(window.Combo1, Qt::Key_Down);
        talvero::test::Click(*window.Command2[0]);
        EXPECT_EQ(window.text(f::Article), QStringLiteral("1"));
        talvero::test::RawExecUnchecked(shop.connection().handle(), "DROP TRIGGER refuse");
        talvero::test::Click(*window.Command2[0]);
        talvero::test::Click(*window.Command2[3]);
    });
    EXPECT_EQ(rows("SELECT SHCODE, FLAG FROM SHCODE WHERE CODREP = 1 AND CODPLU = 1"),
              (QList<QStringList>{{"102", "1"}}));
}

// Tab and Shift+Tab leave every field, the price fields as much as the codes.
TEST_F(FPLUTyped, TabMovesThroughEveryField)
{
    FPLU window;
    road.exec(window, [&](QWidget&) {
        openArticle(window, QStringLiteral("1"));
        for (const int index : {f::Vat1, f::Markup1, f::Price1, f::Discount1, f::DiscountMarkup1, f::Limit1, f::Cost,
                                f::Vat2, f::Price2, f::Limit2}) {
            common::MaskEdBox* box = window.Msk1[index];
            talvero::test::Type(*box, QString());
            ASSERT_TRUE(box->hasFocus()) << index;
            talvero::test::Tab();
            EXPECT_FALSE(box->hasFocus()) << "Tab kept in field " << index;
            talvero::test::Tab(true);
            EXPECT_TRUE(box->hasFocus()) << "Shift+Tab did not come back to field " << index;
        }
        // Leaving a field empty writes its 0, which counts as a change.
        road.answer(ui::mb::No, QStringLiteral("Si desidera salvarle?"));
        talvero::test::Click(*window.Command2[3]);
    });
}

}  // namespace
