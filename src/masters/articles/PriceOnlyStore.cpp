/*
 * Reads and writes only the two sale prices of live articles, in lire or euro as the caller's flag
 * says. ModifyPrices parses both texts through SalePriceNumber before it touches the database,
 * then updates the price columns of both currencies in one statement built by priceUpdate.
 * LoadPrices and PriceListRows go the other way, from the columns to field text, through
 * priceText. Database errors end in an error box in ModifyPrices and PriceListRows, while
 * LoadPrices lets them reach its caller.
 */
#include "masters/articles/PriceOnlyStore.h"

#include "commands/Commands.h"
#include "common/ErrorBox.h"
#include "common/NumberText.h"
#include "common/Prices.h"
#include "common/lists/CellText.h"
#include "db/FlagRule.h"
#include "db/Sql.h"
#include "masters/articles/ArticleInput.h"
#include "masters/articles/ArticleNumbers.h"
#include "masters/articles/ArticleStore.h"
#include "masters/articles/PriceChangeList.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Format.h"
#include "platform/ui/Ui.h"

namespace talvero::masters::articles {

namespace {
using basic::Variant;

// Two sections: the first shows positive amounts and zero, the second puts negative amounts in
// parentheses.
const QString kEuroFormat = QStringLiteral("#,##0.00;(#,##0.00)");

// The live article's row; `pattern` names the columns and takes the key.
db::Recordset liveArticle(const QString& pattern, const QString& department, const QString& article)
{
    return db::Select(db::Sql(pattern).number(department).number(article));
}

QString priceText(const Variant& value, bool lire)
{
    // Null becomes an empty text, not a zero, so the caller can still tell a missing price from a
    // free one.
    if (value.isNull())
        return {};
    return lire ? value.toString() : basic::Format(value, kEuroFormat);
}

void refusePrice(const QString& text)
{
    ui::MsgBox(QStringLiteral("Il prezzo di vendita \"%1\" non è un numero valido. I prezzi non sono stati salvati.")
                   .arg(text.trimmed()),
               ui::mb::Exclamation, QStringLiteral("Messaggio di Servizio"));
}

// The update of both price sets from the prices the fields hold.
db::Sql priceUpdate(double price1, double price2, const QString& department, const QString& article, bool lire)
{
    // The typed currency is written as given and the other one is computed. Only a price above 0
    // is converted; otherwise the computed column gets a plain "0".
    QString lire1, lire2, euro1, euro2;
    // The cast drops nothing here: SalePriceNumber lets only whole lire through in lire mode.
    const auto lireText = [](double v) { return QString::number(qint64(v)); };
    if (lire) {
        lire1 = lireText(price1);
        lire2 = lireText(price2);
        euro1 = price1 > 0 ? common::NumToDot(common::LireToEuro(Variant(price1))) : QStringLiteral("0");
        euro2 = price2 > 0 ? common::NumToDot(common::LireToEuro(Variant(price2))) : QStringLiteral("0");
    } else {
        euro1 = common::NumToDot(float(price1));
        euro2 = common::NumToDot(float(price2));
        lire1 = price1 > 0 ? QString::number(common::PriceLire(price1)) : QStringLiteral("0");
        lire2 = price2 > 0 ? QString::number(common::PriceLire(price2)) : QStringLiteral("0");
    }
    return db::Sql("UPDATE PLU SET PREVEN1 = %1,PREVEN2 = %2,PREZZO1E = %3,PREZZO2E = %4, FLAG = 1, FLAG2 = 1"
                   " WHERE CODREP = %5 AND CODPLU = %6 AND " + db::FlagLive())
        .number(lire1)
        .number(lire2)
        .number(euro1)
        .number(euro2)
        .number(department)
        .number(article);
}
}  // namespace

std::optional<double> SalePriceNumber(const QString& text, bool lire)
{
    const QString t = text.trimmed();
    if (!lire)
        return FieldNumber(t);
    if (t.isEmpty())
        return 0.0;
    // Ten digits, at most 9999999999, fit a double exactly and a 64-bit integer without overflow.
    // In euro mode the length is left to FieldNumber.
    if (t.length() > 10)
        return std::nullopt;
    // Digits alone pass, so "12000" gives 12000, while "12.000", "-5" and "12,5" give nothing.
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return t.toDouble();
}

PriceSave ModifyPrices(const QString& department, const QString& article, const QString& price1,
                       const QString& price2, bool lire)
{
    const auto p1 = SalePriceNumber(price1, lire);
    const auto p2 = SalePriceNumber(price2, lire);
    if (!p1 || !p2) {
        // Names the first price that failed: with "abc" and "x" the message quotes "abc", with
        // "10" and "x" it quotes "x".
        refusePrice(p1 ? price2 : price1);
        return PriceSave::Refused;
    }
    if (!DepartmentAllowed(department))
        return PriceSave::Refused;
    ui::HourglassScope hourglass;
    try {
        // Asked before the transaction opens, so a missing article returns with no mark set and no
        // list row replaced.
        if (liveArticle(QStringLiteral("SELECT PREVEN1 FROM PLU WHERE CODREP = %1 AND CODPLU = %2 AND ") + db::FlagLive(),
                        department, article).eof())
            return PriceSave::NoArticle;
        // An exception from any step below skips commit(), so the marks, the list row and the new
        // prices stand or fall together.
        db::Transaction transaction;
        const auto rep = int32_t(FieldNumber(department).value_or(0)), plu = int32_t(FieldNumber(article).value_or(0));
        commands::MarkEtipluChanged(rep, plu);
        commands::MarkIngredientiChanged(rep, plu);
        commands::MarkShcodeChanged(rep, plu);
        // Lire prices are no euro prices: the price-change list is kept in euro mode only.
        if (!lire) {
            ArticleInput input;
            input.msk[field::Department] = department;
            input.msk[field::Article] = article;
            input.msk[field::Price1] = price1;
            input.msk[field::Price2] = price2;
            // Must stay ahead of the UPDATE: the list records the stored prices as they were
            // before the save, which the UPDATE overwrites.
            CreaListaModifiche(input, false);
        }
        db::Execute(priceUpdate(*p1, *p2, department, article, lire));
        transaction.commit();
        return PriceSave::Saved;
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::ProcedureError(), QStringLiteral("ModifyData"), e);
        return PriceSave::Failed;
    }
}

std::optional<StoredPrices> LoadPrices(const QString& department, const QString& article, bool lire)
{
    db::Recordset row = liveArticle(QStringLiteral("SELECT * FROM PLU WHERE CODREP = %1 AND CODPLU = %2 AND ") + db::FlagLive(),
                                    department, article);
    if (row.eof())
        return std::nullopt;
    const Variant v1 = row.field(lire ? QStringLiteral("PREVEN1") : QStringLiteral("PREZZO1E"));
    const Variant v2 = row.field(lire ? QStringLiteral("PREVEN2") : QStringLiteral("PREZZO2E"));
    // The Null flags travel beside the texts, because an empty text alone does not say that the
    // column was Null.
    return StoredPrices{priceText(v1, lire), priceText(v2, lire), v1.isNull(), v2.isNull()};
}

QStringList PriceListHeaders()
{
    return {QStringLiteral("Codice"), QStringLiteral("Descrizione"), QStringLiteral("Prezzo 1"),
            QStringLiteral("Prezzo 2")};
}

std::vector<QStringList> PriceListRows(const QString& department, bool lire)
{
    // Declared outside the try block, so the rows read before an error are still returned after
    // the error box.
    std::vector<QStringList> rows;
    ui::HourglassScope hourglass;
    try {
        db::Recordset plu = db::Select(
            db::Sql(QStringLiteral("SELECT * FROM PLU WHERE CODREP = %1 AND ") + db::FlagLive() + QStringLiteral(" ORDER BY CODPLU ASC")).number(department));
        for (; !plu.eof(); plu.moveNext()) {
            const QString description = common::lists::CellText(plu.field(QStringLiteral("DESPLU")));
            const QString second =
                priceText(plu.field(lire ? QStringLiteral("PREVEN2") : QStringLiteral("PREZZO2E")), lire);
            rows.push_back({plu.field(QStringLiteral("CODPLU")).toString().trimmed(),
                            description.section(QLatin1Char('|'), 0, 0),
                            priceText(plu.field(lire ? QStringLiteral("PREVEN1") : QStringLiteral("PREZZO1E")), lire),
                            second.isEmpty() ? QStringLiteral("0") : second});
        }
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::ProcedureError(), QStringLiteral("ShowData"), e);
    }
    return rows;
}

}  // namespace talvero::masters::articles
