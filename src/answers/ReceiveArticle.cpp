// Articles read back (command 207) into PLU.
#include "answers/ReceiveTable.h"

#include "answers/ReadBackRows.h"
#include "records/ArticleFields.h"
#include "records/CommandLayouts.h"
#include "records/HexWord.h"
#include "common/AnsiText.h"
#include "common/ArticlePrices.h"
#include "common/lookups/DescriptionLookups.h"
#include "db/Sql.h"
#include "platform/basic/Strings.h"

namespace talvero::answers {

namespace {

constexpr int kArticleColumns = 207;

struct PricePair {
    basic::Variant price;
    basic::Variant quantity;
};

// A quantity price with its threshold; both Null when either is 0.
PricePair quantityPrice(qint64 price, qint64 threshold, bool lire)
{
    if (price == 0 || threshold == 0)
        return {basic::Variant::null(), basic::Variant::null()};
    return {common::FromRecord(price, lire), basic::Variant(threshold)};
}

qint64 recordPrice(ReceivedFields& f, common::ArticlePrice price) { return f.number(common::ColumnsOf(price).euro); }

// The record carries the price type as one bit: a stored type the send writes as the same bit
// stays (2 as well as 1), any other is the bit.
basic::Variant priceType(bool bit, qint64 department, qint64 article)
{
    if (!bit)
        return 0;
    const auto stored = db::SelectField(
        db::Sql("SELECT CODPRE FROM PLU WHERE CODREP = %1 AND CODPLU = %2").number(department).number(article).sql(),
        QStringLiteral("CODPRE"));
    return stored && records::PriceTypeBit(*stored) ? *stored : basic::Variant(1);
}

}  // namespace

void Receive207(const QString& line)
{
    if (!CarriesRow(line))
        return;
    ReceivedFields f(line, records::Layout207Write());
    if (line.size() < kArticleColumns)
        f.fail(QStringLiteral("riga corta"));
    using common::ArticlePrice;
    const bool lire = common::LireMode();
    const QString description =
        basic::Trim(f.text(QStringLiteral("DESPLU"))).replace(common::AnsiChar(210), QStringLiteral("|"));
    const qint64 price1 = recordPrice(f, ArticlePrice::First), price2 = recordPrice(f, ArticlePrice::Second);
    const qint64 quantity1 = recordPrice(f, ArticlePrice::FirstDiscounted);
    const qint64 quantity2 = recordPrice(f, ArticlePrice::SecondDiscounted);
    const qint64 vat1 = f.number(QStringLiteral("CODIVA1")), vat2 = f.number(QStringLiteral("CODIVA2"));
    const qint64 san = f.number(QStringLiteral("SAN"));
    const PricePair pair1 = quantityPrice(quantity1, f.number(QStringLiteral("QTALI1")), lire);
    const PricePair pair2 = quantityPrice(quantity2, f.number(QStringLiteral("QTALI2")), lire);
    // The last hexadecimal digit of the option word: bit 1 CODPRE, bit 2 PREFIS; no digit sets both.
    const QString bits = records::HexToNibble(f.raw(QStringLiteral("options")).mid(3, 1));
    const bool typeBit = bits.isEmpty() || bits.at(3) != QLatin1Char('0');
    const int prefis = bits.isEmpty() || bits.at(2) != QLatin1Char('0') ? 1 : 0;
    const qint64 department = f.number(QStringLiteral("CODREP")), article = f.number(QStringLiteral("CODPLU"));

    ReceivedRow row{QStringLiteral("PLU"), {}, {QStringLiteral("CODREP"), QStringLiteral("CODPLU")}};
    row.set(QStringLiteral("CODREP"), department)
        .set(QStringLiteral("CODPLU"), article)
        .set(QStringLiteral("DESPLU"), description)
        .set(QStringLiteral("SAN"), san > 0 ? QString::number(san) : QString());
    row.set(common::ColumnOf(ArticlePrice::First, lire), common::FromRecord(price1, lire))
        .set(common::ColumnOf(ArticlePrice::Second, lire), common::FromRecord(price2, lire));
    // The cost goes into the lire column as the record holds it, in euro mode too (cents).
    row.set(QStringLiteral("CODIVA1"), vat1)
        .set(QStringLiteral("CODIVA2"), vat2)
        .set(common::ColumnsOf(ArticlePrice::Cost).lire, recordPrice(f, ArticlePrice::Cost));
    row.set(common::ColumnOf(ArticlePrice::FirstDiscounted, lire), pair1.price)
        .set(common::ColumnOf(ArticlePrice::SecondDiscounted, lire), pair2.price)
        .set(QStringLiteral("QTALI1"), pair1.quantity)
        .set(QStringLiteral("QTALI2"), pair2.quantity)
        .set(QStringLiteral("CODGM"), f.number(QStringLiteral("CODGM")))
        .set(QStringLiteral("CODTARA"), f.number(QStringLiteral("CODTARA")))
        .set(QStringLiteral("CODPRE"), f.ok() ? priceType(typeBit, department, article) : basic::Variant(0))
        .set(QStringLiteral("PREFIS"), prefis)
        .set(QStringLiteral("FLAG"), 0);
    if (f.ok()) {
        row.set(QStringLiteral("PERIVA1"), lookups::GetPerIva(QString::number(vat1)))
            .set(QStringLiteral("PERIVA2"), lookups::GetPerIva(QString::number(vat2)));
        // An article in step takes the record's columns and keeps the others; one still to send
        // keeps its values and its mark.
        if (!ReadBackByKey(row))
            return;
    }
    StoreReceived(f, {row}, {QStringLiteral("PLU")});
}

}  // namespace talvero::answers
