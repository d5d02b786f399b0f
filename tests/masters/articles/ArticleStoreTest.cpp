/*
 * Tests saving, changing and deleting articles against a real database, together with the
 * price-change list, the short code class and the price arithmetic. A test fills an ArticleInput
 * through article(), hands it to the lire or the euro save, and reads the stored rows back as
 * text. Where a message box is expected, its answer is queued before the call that raises it.
 */
#include "support/ArticleFixture.h"

#include "db/Database.h"
#include "masters/articles/ArticleStore.h"
#include "masters/articles/PriceCalculator.h"
#include "masters/articles/PriceChangeList.h"
#include "masters/articles/ShortCodeClass.h"
#include "state/CurrentUser.h"
#include "state/ProgramState.h"
#include "support/RawRows.h"

using namespace talvero;
using namespace talvero::masters::articles;
using masters::articles::test::ArticleTest;

namespace {

// A complete form for department 3: the fields start as "0", then the ones that matter are set.
// The discount is not marked as entered, even when a text is given for it.
ArticleInput article(const QString& code, const QString& price1, const QString& cost = QStringLiteral("0"),
                     const QString& discount1 = QStringLiteral("0"))
{
    ArticleInput a;
    for (QString& t : a.msk)
        t = QStringLiteral("0");
    a.msk[field::Department] = QStringLiteral("3");
    a.msk[field::Article] = code;
    a.msk[field::Group] = QStringLiteral("1");
    a.msk[field::San] = QString();
    a.msk[field::Vat1] = QStringLiteral("1");
    a.msk[field::Price1] = price1;
    a.msk[field::Cost] = cost;
    a.msk[field::Discount1] = discount1;
    // The line break is stored as "|" in PLU but stays a line break in RPMODIFICHE, as the tests
    // below expect.
    a.description = QStringLiteral("Prosciutto\r\ncotto");
    return a;
}

using Stored = QList<QStringList>;

TEST_F(ArticleTest, LireAndEuroSavesComputeTheOtherCurrency)
{
    mainwin::ModoLire = 1;
    ArticleInput lire = article(QStringLiteral("1"), QStringLiteral("10.000"));
    ASSERT_EQ(SaveData(lire), StoreResult::Done);
    // The point separates thousands: 10.000 lire at 1936.27 per euro is 5.1646, stored as 5.16.
    // The discount was not entered, so both its columns stay null.
    EXPECT_EQ(rows("SELECT PREVEN1, PREZZO1E, DESPLU, PRELI1, PREZZO3E FROM PLU WHERE CODPLU = 1"),
              (Stored{{"10000", "5.16", "Prosciutto|cotto", "<null>", "<null>"}}));
    mainwin::ModoLire = 0;
    struct Case {
        const char* typed;
        const char* lire;
    };
    int code = 10;
    // The lire are cut down to whole tens, not rounded: 1,00 euro is 1936.27 and gives 1930, 5,16
    // is 9991.15 and gives 9990, 12,50 is 24203.37 and gives 24200.
    for (const Case& c : {Case{"1,00", "1930"}, Case{"5,16", "9990"}, Case{"12,50", "24200"}}) {
        ArticleInput euro = article(QString::number(++code), QString::fromUtf8(c.typed));
        ASSERT_EQ(SaveDataEuro(euro), StoreResult::Done);
        EXPECT_EQ(rows(QStringLiteral("SELECT PREVEN1 FROM PLU WHERE CODPLU = %1").arg(code)),
                  (Stored{{QString::fromUtf8(c.lire)}}))
            << c.typed;
    }
    // The cost's lire on insert and on update alike; a discounted 0,50 has both columns.
    ArticleInput costed = article(QStringLiteral("20"), QStringLiteral("3"), QStringLiteral("2,99"), QStringLiteral("0,50"));
    ASSERT_EQ(SaveDataEuro(costed), StoreResult::Done);
    // 2,99 euro is 5789.45 lire, cut to 5780; 0,50 is 968.14, cut to 960.
    EXPECT_EQ(rows("SELECT PREZZO5E, PREACQ, PREZZO3E, PRELI1 FROM PLU WHERE CODPLU = 20"),
              (Stored{{"2.99", "5780.0", "0.5", "960"}}));
    ASSERT_EQ(ModifyDataEuro(costed, false, true), StoreResult::Done);
    EXPECT_EQ(rows("SELECT PREZZO5E, PREACQ FROM PLU WHERE CODPLU = 20"), (Stored{{"2.99", "5780.0"}}));
}

TEST_F(ArticleTest, AnUnenteredNullDiscountStaysNullAnEnteredOneBecomesZero)
{
    ArticleInput a = article(QStringLiteral("7"), QStringLiteral("1,20"));
    ASSERT_EQ(SaveDataEuro(a), StoreResult::Done);
    EXPECT_EQ(rows("SELECT PRELI1, PREZZO3E FROM PLU"), (Stored{{"<null>", "<null>"}}));
    ASSERT_EQ(ModifyDataEuro(a, true, true), StoreResult::Done);
    EXPECT_EQ(rows("SELECT PRELI1, PREZZO3E FROM PLU"), (Stored{{"<null>", "<null>"}}));
    // The text is still "0"; only this flag tells a typed zero from a field left alone.
    a.entered13 = true;
    ASSERT_EQ(ModifyDataEuro(a, true, true), StoreResult::Done);
    EXPECT_EQ(rows("SELECT PRELI1, PREZZO3E FROM PLU"), (Stored{{"0", "0.0"}}));
}

TEST_F(ArticleTest, ANonNumberIsRefusedByNameAndAFailedStatementLeavesNoListRow)
{
    ArticleInput a = article(QStringLiteral("8"), QStringLiteral("1,2x"));
    ui->answer(ui::mb::OK);
    EXPECT_EQ(SaveDataEuro(a), StoreResult::Refused);
    EXPECT_TRUE(ui->boxes().back().text.contains(QStringLiteral("\"Pr. vendita del primo prezzo\"")));
    // A trigger refuses the article: neither the article nor its price-change row stays.
    talvero::test::RawExecUnchecked(db::DbConnection().handle(),
                           QStringLiteral("CREATE TRIGGER NOPLU BEFORE INSERT ON PLU BEGIN SELECT RAISE(ABORT, 'no'); END"));
    // With a valid price the trigger is the only thing left to stop the save.
    a.msk[field::Price1] = QStringLiteral("1,20");
    ui->answer(ui::mb::OK);
    EXPECT_EQ(SaveDataEuro(a), StoreResult::Failed);
    EXPECT_TRUE(ui->boxes().back().text.startsWith(QStringLiteral("SaveData_Error Nr.: ")));
    // RAISE(ABORT) undoes only the INSERT INTO PLU itself; a list row written before it would need
    // a rollback of the save to vanish.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM RPMODIFICHE"), (Stored{{"0"}}));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM PLU"), (Stored{{"0"}}));
}

TEST_F(ArticleTest, PriceChangeListKeepsOneRowPerArticle)
{
    ArticleInput a = article(QStringLiteral("9"), QStringLiteral("1,20"));
    ASSERT_EQ(SaveDataEuro(a), StoreResult::Done);
    EXPECT_EQ(rows("SELECT TIPO, OLDPRZ1, NEWPRZ1, DESPLU FROM RPMODIFICHE"),
              (Stored{{"INSERIMENTO", "0.0", "1.2", "Prosciutto\r\ncotto"}}));
    a.msk[field::Price1] = QStringLiteral("1,50");
    ASSERT_EQ(ModifyDataEuro(a, true, true), StoreResult::Done);
    // The change took the place of the INSERIMENTO row: one row remains, with the price before
    // this save as the old one.
    EXPECT_EQ(rows("SELECT TIPO, OLDPRZ1, NEWPRZ1 FROM RPMODIFICHE"), (Stored{{"MODIFICA", "1.2", "1.5"}}));
    ClearModifiche();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM RPMODIFICHE"), (Stored{{"0"}}));
}

TEST_F(ArticleTest, DeleteMarksTheArticleAndItsRowsAndLeavesTheClass)
{
    ArticleInput a = article(QStringLiteral("4"), QStringLiteral("1"));
    ASSERT_EQ(SaveDataEuro(a), StoreResult::Done);
    exec("INSERT INTO GLEAM (CODREP, CODPLU) VALUES (3, 4)");
    exec("INSERT INTO TRACC (CODREP, CODPLU) VALUES (3, 4)");
    exec("INSERT INTO INGREDIENTI (CODREP, CODPLU, FLAG) VALUES (3, 4, 0)");
    exec("INSERT INTO ETIPLU (CODREP, CODPLU, FLAG) VALUES (3, 4, 0)");
    ASSERT_TRUE(InsShs(db::DbConnection(), "3", "4", "1", "102"));
    EXPECT_TRUE(DeleteData("3", "4"));
    // FLAG 2 is the deletion mark: the PLU, INGREDIENTI and ETIPLU rows stay and carry it, the
    // GLEAM and TRACC rows are really removed, and the class row keeps its 102.
    EXPECT_EQ(rows("SELECT (SELECT FLAG FROM PLU), (SELECT COUNT(*) FROM GLEAM), (SELECT COUNT(*) FROM TRACC), "
                   "(SELECT FLAG FROM INGREDIENTI), (SELECT FLAG FROM ETIPLU), (SELECT SHCODE FROM SHCODE)"),
              (Stored{{"2", "0", "0", "2", "2", "102"}}));
    EXPECT_TRUE(ArticleListRows("3").empty());
    // Another user's department is refused before anything runs.
    settings::RepartiUtente = QStringList{QStringLiteral("5")};
    ui->answer(ui::mb::OK);
    EXPECT_FALSE(DeleteData("3", "4"));
}

TEST_F(ArticleTest, ShortCodeClassIsOneRowReplacedWhole)
{
    // The second round would leave two rows if InsShs only inserted.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(InsShs(db::DbConnection(), "3", "4", "2", ShortCodeClassOf(1)));
    EXPECT_EQ(rows("SELECT SHCODE, FLAG, GMERCE FROM SHCODE"), (Stored{{"102", "1", "2"}}));
    EXPECT_EQ(LoadShs("3", "4"), 1);
    exec("UPDATE SHCODE SET SHCODE = 103");
    // LoadShs answers 0 both for a stored code it does not take as a class, here 103, and for an
    // article without a row.
    EXPECT_EQ(LoadShs("3", "4"), 0);
    EXPECT_EQ(LoadShs("3", "99"), 0);
    EXPECT_FALSE(InsShs(db::DbConnection(), "3", "4", "x", "101"));  // nothing deleted
    EXPECT_EQ(rows("SELECT SHCODE FROM SHCODE"), (Stored{{"103"}}));
}

TEST(PriceCalculator, MarginsMarkupsAndPricesFromMarkups)
{
    mainwin::ModoLire = 0;
    // 10 plus 10% VAT is 11: a 20% markup gives 13.2, and 13.2 - 11 is the margin of 2.2.
    const float c = CostWithVat("10", "10");
    EXPECT_EQ(PriceFromMarkup(c, "20"), QStringLiteral("13,2"));
    EXPECT_EQ(MarginText("13,2", c), QStringLiteral("2,2"));
    // 5 plus 22% is 6.1, so a price of 7.5 leaves 1.4, and 1.4 / 6.1 is 22.95082%. A 25% markup
    // makes 7.625, shown as 7,62.
    const float c5 = CostWithVat("5", "22");
    EXPECT_EQ(MarginText("7,5", c5), QStringLiteral("1,4"));
    EXPECT_EQ(MarkupText("7,5", c5), QStringLiteral("22,95082"));
    EXPECT_EQ(PriceFromMarkup(c5, "25"), QStringLiteral("7,62"));
    EXPECT_EQ(MarkupText("", c5), std::nullopt);
    EXPECT_EQ(CostWithVat("x", "10"), 0.0f);
    mainwin::ModoLire = 1;
    // 1000 plus 10% is 1100, and 15% on top is 1265; the lire price has no decimals.
    EXPECT_EQ(PriceFromMarkup(CostWithVat("1000", "10"), "15"), QStringLiteral("1265"));
    // No fixture resets this global here, so the test puts it back itself.
    mainwin::ModoLire = 0;
}

}  // namespace
