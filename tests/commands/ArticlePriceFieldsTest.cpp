// The article's five prices from the window's text to their column, into the scale's record and
// XML, and back through the read-back of the record, in both currencies.
#include "answers/ReceiveTable.h"
#include "commands/BuilderFixture.h"
#include "commands/Commands.h"
#include "common/ArticlePrices.h"
#include "common/FlagFilter.h"
#include "masters/articles/ArticleStore.h"
#include "state/ProgramState.h"
#include "state/Setup.h"
#include "support/ArticleFixture.h"
#include "support/CaseName.h"
#include "support/QtPrint.h"

#include <gmock/gmock.h>

using namespace talvero;
using common::ArticlePrice;
namespace articles = masters::articles;

namespace {

struct Price {
    ArticlePrice price;
    int field;  // of the article window
    int record;  // first column of its 8 in the write record
    const char* xml;  // its XML element, when it has one
};

const Price kPrices[] = {
    {ArticlePrice::First, articles::field::Price1, 136, "price1"},
    {ArticlePrice::Second, articles::field::Price2, 144, "price2"},
    {ArticlePrice::Cost, articles::field::Cost, 154, "purchase_price"},
    {ArticlePrice::FirstDiscounted, articles::field::Discount1, 166, nullptr},
    {ArticlePrice::SecondDiscounted, articles::field::Discount2, 174, nullptr},
};

// One currency: per price of kPrices, what is typed, the column of the currency, the record's
// field, the XML's cents and what the read-back stores.
struct CurrencyCase {
    const char* name;
    int16_t modoLire;
    const char* typed[5];
    const char* column[5];
    const char* record[5];
    const char* xml[5];
    double back[5];
};

const CurrencyCase kCurrencies[] = {
    {"Lire",
     1,
     {"2500", "2400", "1000", "2300", "2200"},
     {"PREVEN1", "PREVEN2", "PREACQ", "PRELI1", "PRELI2"},
     {"00002500", "00002400", "00001000", "00002300", "00002200"},
     {"129", "124", "52"},  // the euro columns in cents in both currencies
     {2500, 2400, 1000, 2300, 2200}},
    {"Euro",
     0,
     {"12,50", "12,40", "3,50", "12,30", "12,20"},
     {"PREZZO1E", "PREZZO2E", "PREZZO5E", "PREZZO3E", "PREZZO4E"},
     {"00001250", "00001240", "00000350", "00001230", "00001220"},
     {"1250", "1240", "350"},
     {12.5, 12.4, 350, 12.3, 12.2}},  // the cost comes back into PREACQ in cents, as the record holds it
};

class ArticlePriceFields : public articles::test::ArticleTest, public ::testing::WithParamInterface<CurrencyCase> {
protected:
    ArticlePriceFields() : saved_(settings::setup())
    {
        exec(QStringLiteral("INSERT INTO IVA (CODIVA, DESIVA, PERIVA) VALUES (1, 'IVA', 22)"));
        settings::setup().XmlScalesOn = 1;
        mainwin::ModoLire = GetParam().modoLire;
    }
    ~ArticlePriceFields() override
    {
        settings::setup() = saved_;
        common::SetFlagFilter(0);
    }
    double stored(const QString& column)
    {
        return rows(QStringLiteral("SELECT %1 FROM PLU WHERE CODREP = 3 AND CODPLU = 7").arg(column)).value(0).value(0).toDouble();
    }

private:
    settings::Setup saved_;
};

TEST_P(ArticlePriceFields, TypedPricesReachTheScaleAndComeBack)
{
    const CurrencyCase& c = GetParam();
    const bool lire = c.modoLire == 1;
    articles::ArticleInput a;
    for (QString& t : a.msk)
        t = QStringLiteral("0");
    a.msk[articles::field::Department] = QStringLiteral("3");
    a.msk[articles::field::Article] = QStringLiteral("7");
    a.msk[articles::field::Vat1] = QStringLiteral("1");
    a.msk[articles::field::Limit1] = QStringLiteral("5");
    a.msk[articles::field::Limit2] = QStringLiteral("6");
    a.description = QStringLiteral("ARROSTO");
    for (size_t i = 0; i < std::size(kPrices); ++i)
        a.msk[kPrices[i].field] = QString::fromUtf8(c.typed[i]);
    ASSERT_EQ(lire ? articles::SaveData(a) : articles::SaveDataEuro(a), articles::StoreResult::Done);

    common::SetFlagFilter(1);
    commands::test::RecordingSink sink;
    ASSERT_TRUE(commands::Command207(sink));
    ASSERT_EQ(sink.work.size(), 1);
    const QString record = sink.work[0];
    const QString xml = sink.xmlLines().join(QString());

    for (size_t i = 0; i < std::size(kPrices); ++i) {
        const Price& p = kPrices[i];
        const QString column = common::ColumnOf(p.price, lire);
        EXPECT_EQ(column, QString::fromUtf8(c.column[i]));
        EXPECT_DOUBLE_EQ(stored(column), QString::fromUtf8(c.typed[i]).replace(u',', u'.').toDouble()) << qPrintable(column);
        EXPECT_EQ(record.mid(p.record - 1, 8), QString::fromUtf8(c.record[i])) << qPrintable(column);
        if (p.xml) {
            EXPECT_THAT(xml.toStdString(),
                        ::testing::HasSubstr(QStringLiteral("<%1>%2</%1>").arg(p.xml, c.xml[i]).toStdString()));
        }
    }

    exec(QStringLiteral("DELETE FROM PLU"));
    answers::Receive207(record);
    for (size_t i = 0; i < std::size(kPrices); ++i) {
        const ArticlePrice price = kPrices[i].price;
        const QString column = price == ArticlePrice::Cost ? common::ColumnsOf(price).lire : common::ColumnOf(price, lire);
        EXPECT_DOUBLE_EQ(stored(column), c.back[i]) << qPrintable(column);
    }
}

INSTANTIATE_TEST_SUITE_P(Currencies, ArticlePriceFields, ::testing::ValuesIn(kCurrencies), test::CaseName{});

}  // namespace
