/*
 * Tests the store that changes only an article's two sale prices. ModifyPrices takes both as
 * typed, in euro or in lire, works out the other currency and marks the article with its label and
 * ingredient rows as changed. A euro save also writes a price-change row, a lire save does not. A
 * refused or failed save, or one on a deleted article, leaves the stored prices as they were.
 */
#include "support/ArticleFixture.h"

#include "db/Database.h"
#include "masters/articles/PriceOnlyStore.h"
#include "state/ProgramState.h"
#include "support/RawRows.h"

#include <optional>

using namespace talvero;
using namespace talvero::masters::articles;
using masters::articles::test::ArticleTest;

namespace {

using Stored = QList<QStringList>;

class PriceOnlyStore : public ArticleTest {
protected:
    void SetUp() override
    {
        // Article 4 is in use; article 5 carries FLAG 2, which makes it a deleted one.
        exec("INSERT INTO PLU (CODREP, CODPLU, DESPLU, PREVEN1, PREVEN2, PREZZO1E, PREZZO2E, FLAG, FLAG2) VALUES "
             "(3, 4, 'Lonza', 19360, 0, 10, 0, 0, 0), (3, 5, 'Coppa', 1930, 0, 1, 0, 2, 0)");
        exec("INSERT INTO ETIPLU (CODREP, CODPLU, FLAG) VALUES (3, 4, 0)");
        exec("INSERT INTO INGREDIENTI (CODREP, CODPLU, FLAG) VALUES (3, 4, 0)");
    }
    Stored prices(int article)
    {
        return rows(QStringLiteral("SELECT PREZZO1E, PREZZO2E, PREVEN1, PREVEN2, FLAG, FLAG2 FROM PLU WHERE CODPLU = %1")
                        .arg(article));
    }
    // Each table holds a single row, so the subqueries need no WHERE.
    Stored marks() { return rows("SELECT (SELECT FLAG FROM ETIPLU), (SELECT FLAG FROM INGREDIENTI)"); }
};

TEST(SalePriceNumber, ReadsEuroWithItsSeparatorsAndWholeLire)
{
    struct Case {
        const char* text;
        bool lire;
        std::optional<double> value;
    };
    // Euro text takes a point for thousands and a comma for decimals. Lire must be whole and
    // unsigned, and ten digits pass where eleven do not. Blank text is 0, not an error.
    for (const Case& c : {Case{"12,50", false, 12.5}, Case{"1.234,50", false, 1234.5}, Case{"", false, 0.0},
                          Case{"abc", false, std::nullopt}, Case{"24200", true, 24200.0}, Case{" ", true, 0.0},
                          Case{"9999999999", true, 9999999999.0}, Case{"12345678901", true, std::nullopt},
                          Case{"12,5", true, std::nullopt}, Case{"-5", true, std::nullopt}})
        EXPECT_EQ(SalePriceNumber(QString::fromUtf8(c.text), c.lire), c.value) << c.text << " lire " << c.lire;
}

TEST_F(PriceOnlyStore, EuroPricesStoreTheLireAndAListRow)
{
    ASSERT_EQ(ModifyPrices("3", "4", "12,50", "", false), PriceSave::Saved);
    // The empty second price is stored as 0. The first is 12.5 x 1936.27 = 24203.37 lire, cut to
    // whole tens: 24200.
    EXPECT_EQ(prices(4), (Stored{{"12.5", "0.0", "24200", "0", "1", "1"}}));
    EXPECT_EQ(marks(), (Stored{{"1", "1"}}));
    EXPECT_EQ(rows("SELECT TIPO, DESPLU, OLDPRZ1, NEWPRZ1, NEWPRZ2 FROM RPMODIFICHE"),
              (Stored{{"MODIFICA", "Lonza", "10.0", "12.5", "0.0"}}));
    ASSERT_EQ(ModifyPrices("3", "4", "1.234,50", "2", false), PriceSave::Saved);
    // 1234.5 euro is 2390325.3 lire, cut to 2390320, and 2 euro is 3872.54, cut to 3870.
    EXPECT_EQ(prices(4), (Stored{{"1234.5", "2.0", "2390320", "3870", "1", "1"}}));
}

TEST_F(PriceOnlyStore, LirePricesStoreTheEuroAndNoListRow)
{
    ASSERT_EQ(ModifyPrices("3", "4", "24200", "0", true), PriceSave::Saved);
    // 24200 / 1936.27 is 12.498, rounded to 12.5; the typed lire are kept as they are.
    EXPECT_EQ(prices(4), (Stored{{"12.5", "0.0", "24200", "0", "1", "1"}}));
    EXPECT_TRUE(rows("SELECT * FROM RPMODIFICHE").isEmpty());
}

TEST_F(PriceOnlyStore, RefusedPricesAndDeletedArticlesWriteNothing)
{
    ui->answer(ui::mb::OK);
    EXPECT_EQ(ModifyPrices("3", "4", "12,50", "1,2x", false), PriceSave::Refused);
    EXPECT_EQ(ui->boxes().back().text,
              QStringLiteral("Il prezzo di vendita \"1,2x\" non è un numero valido. I prezzi non sono stati salvati."));
    ui->answer(ui::mb::OK);
    EXPECT_EQ(ModifyPrices("3", "4", "12345678901", "0", true), PriceSave::Refused);
    EXPECT_EQ(prices(4), (Stored{{"10.0", "0.0", "19360", "0", "0", "0"}}));
    EXPECT_EQ(marks(), (Stored{{"0", "0"}}));
    // A deleted article is neither loaded, listed nor brought back.
    EXPECT_EQ(ModifyPrices("3", "5", "3", "0", false), PriceSave::NoArticle);
    EXPECT_EQ(prices(5), (Stored{{"1.0", "0.0", "1930", "0", "2", "0"}}));
    EXPECT_FALSE(LoadPrices("3", "5", false).has_value());
    // This local hides the fixture's rows(), hence this->rows at the end of the test.
    const auto rows = PriceListRows("3", false);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (QStringList{"4", "Lonza", "10,00", "0,00"}));
    EXPECT_EQ(PriceListRows("3", true)[0], (QStringList{"4", "Lonza", "19360", "0"}));
    EXPECT_TRUE(this->rows("SELECT * FROM RPMODIFICHE").isEmpty());
}

TEST_F(PriceOnlyStore, AFailedUpdateLeavesNeitherMarksNorListRow)
{
    // The trigger fires only when PREZZO1E is updated, so it does not block marking the label and
    // ingredient rows; they must be found unmarked all the same.
    talvero::test::RawExecUnchecked(
        db::DbConnection().handle(),
        QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF PREZZO1E ON PLU BEGIN SELECT RAISE(ABORT, 'no'); END"));
    ui->answer(ui::mb::OK);
    EXPECT_EQ(ModifyPrices("3", "4", "12,50", "0", false), PriceSave::Failed);
    EXPECT_TRUE(ui->boxes().back().text.startsWith(QStringLiteral("ModifyData_Error Nr.: ")));
    EXPECT_EQ(prices(4), (Stored{{"10.0", "0.0", "19360", "0", "0", "0"}}));
    EXPECT_EQ(marks(), (Stored{{"0", "0"}}));
    EXPECT_TRUE(rows("SELECT * FROM RPMODIFICHE").isEmpty());
}

}  // namespace
