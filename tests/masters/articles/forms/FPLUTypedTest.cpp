#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "masters/articles/ArticleInput.h"
#include "masters/articles/forms/FPLU.h"
#include "state/ProgramState.h"
#include "support/ArticleFixture.h"
#include "support/BriefWriteLock.h"
#include "support/HeldDatabase.h"
#include "support/RawRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <chrono>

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

// Another station writing for a moment: the save waits for it, as every statement does, and is
// done (in euro the price-change row is read before the article is written).
TEST_F(FPLUTyped, ASaveBesideAnotherWriterWaitsAndIsDone)
{
    const struct {
        int16_t lire;
        const char* typed;
        const char* stored;
        QList<QStringList> listed;  // the price-change list, which opening the window empties
    } cases[] = {{0, "17,50", "17.5", {{"16.33", "17.5"}}}, {1, "35.000", "18.08", {}}};
    for (const auto& c : cases) {
        mainwin::ModoLire = c.lire;
        FPLU window;
        road.exec(window, [&](QWidget&) {
            openArticle(window, QStringLiteral("1"));
            talvero::test::Retype(*window.Msk1[f::Price1], QString::fromLatin1(c.typed));
            talvero::test::Tab();
            {
                const talvero::test::BriefWriteLock other(shop.databaseFile(), std::chrono::milliseconds(300));
                talvero::test::Click(*window.Command2[0]);
            }
            talvero::test::Click(*window.Command2[3]);
        });
        EXPECT_EQ(rows("SELECT PREZZO1E FROM PLU WHERE CODREP = 1 AND CODPLU = 1"),
                  (QList<QStringList>{{QString::fromLatin1(c.stored)}}))
            << c.lire;
        EXPECT_EQ(rows("SELECT OLDPRZ1, NEWPRZ1 FROM RPMODIFICHE"), c.listed) << c.lire;
    }
}

// Two stations on one article: each save writes what its user changed since the article was
// loaded, so one's price and the other's description both stand, and the price-change list holds
// the one change a clerk made.
TEST_F(FPLUTyped, TwoStationsOnOneArticleKeepEachOthersChanges)
{
    exec("INSERT INTO PLU (CODREP, CODPLU, DESPLU, CODGM, CODPRE, CODIVA1, PREZZO1E, PREZZO2E, FLAG) "
         "VALUES (1, 5, 'TALEGGIO', 1, 0, 1, 25.36, 0, 0)");
    FPLU first, second;
    first.show();
    second.show();
    openArticle(first, QStringLiteral("5"));
    openArticle(second, QStringLiteral("5"));
    talvero::test::Retype(*first.Msk1[f::Price1], QStringLiteral("26,00"));
    talvero::test::Tab();
    talvero::test::Click(*first.Command2[0]);
    talvero::test::Retype(*second.Text1, QStringLiteral("TALEGGIO DOP"));
    talvero::test::Click(*second.Command2[0]);
    EXPECT_FALSE(road.pending());
    EXPECT_EQ(road.boxes, QStringList());
    EXPECT_EQ(rows("SELECT DESPLU, PREZZO1E, FLAG FROM PLU WHERE CODREP = 1 AND CODPLU = 5"),
              (QList<QStringList>{{"TALEGGIO DOP", "26.0", "1"}}));
    EXPECT_EQ(rows("SELECT TIPO, OLDPRZ1, NEWPRZ1, OLDPRZ2, NEWPRZ2 FROM RPMODIFICHE"),
              (QList<QStringList>{{"MODIFICA", "25.36", "26.0", "0.0", "0.0"}}));
}

// "&Modifica" while another station holds the database past the busy wait: the box says the
// archive is busy, the typed price stays, and the same button stores it once the database is free.
TEST_F(FPLUTyped, ASaveUnderAHeldDatabaseIsToldAsBusyAndKeepsWhatWasTyped)
{
    talvero::test::HeldDatabase other(shop.connection(), shop.databaseFile());
    FPLU window;
    road.answer(ui::mb::OK, QStringLiteral("Archivio in uso da un'altra postazione, riprovare"));
    road.exec(window, [&](QWidget&) {
        openArticle(window, QStringLiteral("1"));
        talvero::test::Retype(*window.Msk1[f::Price1], QStringLiteral("17,50"));
        talvero::test::Tab();
        other.hold();
        talvero::test::Click(*window.Command2[0]);
        EXPECT_EQ(window.text(f::Price1), QStringLiteral("17,50"));
        EXPECT_EQ(window.text(f::Article), QStringLiteral("1"));
        other.release();
        talvero::test::Click(*window.Command2[0]);
        talvero::test::Click(*window.Command2[3]);
    });
    EXPECT_EQ(road.boxes.size(), 1) << road.boxes.join(u'\n').toStdString();
    EXPECT_EQ(rows("SELECT PREZZO1E FROM PLU WHERE CODREP = 1 AND CODPLU = 1"), (QList<QStringList>{{"17.5"}}));
}

// A VAT code typed while another station holds the database: its rate cannot be read, so the box
// says the archive is busy and the rate beside it and the prices worked from it stay as they were
// (a rate of 0 would reprice the article); once the database is free the same keys read it.
TEST_F(FPLUTyped, AVatCodeTypedUnderAHeldDatabaseIsToldAndRepricesNothing)
{
    talvero::test::HeldDatabase other(shop.connection(), shop.databaseFile());
    FPLU window;
    road.answer(ui::mb::OK, QStringLiteral("Archivio in uso da un'altra postazione, riprovare"));
    QStringList before, held;
    const auto shown = [&] {
        QStringList texts{window.Label2[6]->text()};
        for (int index : {f::Markup1, f::Price1, f::DiscountMarkup1, f::Discount1})
            texts << window.text(index);
        return texts;
    };
    road.exec(window, [&](QWidget&) {
        openArticle(window, QStringLiteral("1"));
        talvero::test::Retype(*window.Msk1[f::Vat1], QStringLiteral("1"));
        before = shown();
        other.hold();
        talvero::test::Retype(*window.Msk1[f::Vat1], QStringLiteral("2"));
        held = shown();
        EXPECT_EQ(window.text(f::Vat1), QStringLiteral("2"));
        other.release();
        talvero::test::Retype(*window.Msk1[f::Vat1], QStringLiteral("2"));
        EXPECT_EQ(window.Label2[6]->text(), QStringLiteral("22"));
        talvero::test::Click(*window.Command2[0]);
        talvero::test::Click(*window.Command2[3]);
    });
    EXPECT_EQ(road.boxes.size(), 1) << road.boxes.join(u'\n').toStdString();
    EXPECT_EQ(held, before);
    EXPECT_EQ(before.first(), QStringLiteral("10"));
    EXPECT_EQ(rows("SELECT CODIVA1, PREZZO1E FROM PLU WHERE CODREP = 1 AND CODPLU = 1"),
              (QList<QStringList>{{"2", "16.33"}}));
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

// The minced-beef box stands for a traced department all the time an article is typed there, and a
// cleared form unticks it: a new article after a minced one is stored as not minced.
TEST_F(FPLUTyped, TheMincedBeefBoxFollowsTheDepartmentAndAClearedFormUnticksIt)
{
    exec("INSERT INTO PLU (CODREP, CODPLU, DESPLU, CODGM, CODPRE, CODIVA1, PREZZO1E, FLAG, MAC) "
         "VALUES (3, 2, 'Macinato', 1, 0, 1, 9.9, 0, 1)");
    FPLU window;
    road.exec(window, [&](QWidget&) {
        talvero::test::Type(*window.Msk1[f::Department], QStringLiteral("5"));
        talvero::test::Tab();
        EXPECT_FALSE(window.Check1->isVisible()) << "a department without traceability";
        talvero::test::Retype(*window.Msk1[f::Department], QStringLiteral("3"));
        talvero::test::Tab();
        EXPECT_TRUE(window.Check1->isVisible()) << "a traced department";
        talvero::test::Type(*window.Msk1[f::Article], QStringLiteral("2"));
        talvero::test::Tab();
        EXPECT_TRUE(window.Check1->isVisible());
        EXPECT_TRUE(window.Check1->isChecked());
        talvero::test::Retype(*window.Msk1[f::Article], QStringLiteral("61"));
        talvero::test::Tab();
        EXPECT_EQ(window.Command2[0]->text(), QStringLiteral("&Inserisci"));
        EXPECT_TRUE(window.Check1->isVisible());
        EXPECT_FALSE(window.Check1->isChecked()) << "the tick of the article viewed before";
        talvero::test::Type(*window.Text1, QStringLiteral("Spezzatino"));
        talvero::test::Retype(*window.Msk1[f::Vat1], QStringLiteral("1"));
        talvero::test::Tab();
        talvero::test::Click(*window.Command2[0]);
        talvero::test::Click(*window.Command2[3]);
    });
    EXPECT_EQ(rows("SELECT CODPLU, MAC FROM PLU WHERE CODREP = 3 ORDER BY CODPLU"),
              (QList<QStringList>{{"2", "1"}, {"61", "0"}}));
}

}  // namespace
