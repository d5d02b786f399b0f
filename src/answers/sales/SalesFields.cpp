/*
 * Reads the numbers out of fixed-width fields, reads articles from PLU and computes the margin,
 * net amount and cost of a sale. The field functions work in two steps: SignedAmount or
 * UnsignedWeight first deals with a minus inside the zero padding, then FieldNumber converts the
 * text or raises a type mismatch. The remaining functions recognise duplicate-key errors, show
 * error boxes and write the log.
 */
#include "answers/sales/SalesFields.h"

#include "common/Prices.h"
#include "common/TransferLogs.h"
#include "common/lookups/DescriptionLookups.h"
#include "common/lookups/LookupQuery.h"
#include "db/DbError.h"
#include "db/ErrorMap.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Dates.h"
#include "platform/basic/Strings.h"
#include "platform/ui/Ui.h"
#include "common/ErrorBox.h"

#include <cmath>

namespace talvero::answers::sales {

std::optional<qint64> FieldValue(QStringView field)
{
    // Read in place: a receipt line has a dozen fields, each read once.
    QStringView t = field.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('-'))) {
        negative = true;
        t = t.mid(1);
    }
    // Eighteen digits fit a qint64, so the loop below cannot overflow. A field that is blank or
    // holds a lone minus has no value.
    if (t.isEmpty() || t.size() > 18)
        return std::nullopt;
    qint64 v = 0;
    for (QChar c : t) {
        // Also refuses a second minus, a decimal separator and inner blanks.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        v = v * 10 + (c.unicode() - '0');
    }
    return negative ? -v : v;
}

qint64 FieldNumber(QStringView field)
{
    if (const auto v = FieldValue(field))
        return *v;
    basic::raiseError(basic::err::TypeMismatch);
}

QString SignedAmount(QString field)
{
    const qsizetype at = field.indexOf(QLatin1Char('-'));
    if (at < 0)
        return field;
    // Moves the minus to the front: 0000-001250 becomes -0000001250, read as -1250. The zero goes
    // in first, so a minus already at the front is put back by the next line.
    field[at] = QLatin1Char('0');
    field[0] = QLatin1Char('-');
    return field;
}

QString UnsignedWeight(QString field)
{
    const qsizetype at = field.indexOf(QLatin1Char('-'));
    // The sign is dropped and the width kept: 0000-001250 reads as 1250.
    if (at >= 0)
        field[at] = QLatin1Char('0');
    return field;
}

qint64 OperatorValue(QStringView field)
{
    const auto v = FieldValue(field);
    // An unreadable or negative operator becomes 99 and does not reject the line.
    return v && *v >= 0 ? *v : 99;
}

SaleArticle ReadSaleArticle(qint64 department, qint64 article)
{
    SaleArticle a;
    db::Recordset rs =
        db::Select(db::Sql("SELECT * FROM PLU WHERE CODREP = %1 AND CODPLU = %2").number(department).number(article));
    if (rs.eof())
        return a;
    a.found = true;
    // A Null column leaves the default of the struct in place while found stays true.
    const auto cost = rs.field(QStringLiteral("PREZZO5E"));
    if (!cost.isNull())
        a.cost = cost.toString();
    const auto vat = rs.field(QStringLiteral("CODIVA1"));
    if (!vat.isNull())
        a.vatCode = vat.toString();
    const auto group = rs.field(QStringLiteral("CODGM"));
    if (!group.isNull())
        a.group = group.toLong();
    return a;
}

LotSaleArticle ReadLotSaleArticle(qint64 department, qint64 article)
{
    using lookups::lookup;
    using lookups::Pointer;
    return lookup<LotSaleArticle>(Pointer::Busy, {}, [&] {
        LotSaleArticle a;
        db::Recordset rs = db::Select(
            db::Sql("SELECT * FROM PLU WHERE CODREP = %1 AND CODPLU = %2").number(department).number(article));
        if (rs.eof())
            return a;
        // Each field as its own look-up reads it: a Null fails that field alone.
        a.group = lookup<int16_t>(Pointer::Untouched, 0, [&] { return rs.field(QStringLiteral("CODGM")).toInt(); });
        a.name = basic::Trim(
            lookup<QString>(Pointer::Untouched, {}, [&] { return rs.field(QStringLiteral("DESPLU")).toString(); }));
        return a;
    });
}

qint64 SaleMargin(qint64 weight, qint64 amount, const QString& cost)
{
    if (!(common::CostPerKg(cost) > 0))  // CalcMargine's "0", without writing the numbers out
        return 0;
    const QString margin = common::CalcMargine(QString::number(weight), QString::number(amount), cost);
    bool ok = false;
    QString t = margin;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const double value = t.toDouble(&ok);
    if (!ok)
        basic::raiseError(basic::err::TypeMismatch);
    return std::llround(value);
}

double NetAmount(qint64 amount, float vatRate)
{
    // The rate is contained in the amount: 1220 at 22 percent is 1220 / 122 = 10.00, returned as
    // 1000. With no rate the divisor 100 gives 1220 back.
    const double divisor = vatRate > 0 ? 100.0 + vatRate : 100.0;
    return basic::Round(basic::Variant(static_cast<double>(amount) / divisor), 2) * 100.0;
}

double SaleCost(const QString& cost, qint64 weight, qint64 pieces)
{
    double c = common::CostPerKg(cost);
    if (c > 0)
        c = basic::Round(basic::Variant(c * static_cast<double>(weight > 0 ? weight : pieces)), 2);
    else
        c = 0;
    // A count of pieces is scaled by 1000 and a weight is not: at a cost of 8, weight 1250 gives
    // 10000, and 3 pieces give 24, then 24000.
    return weight == 0 ? c * 1000.0 : c;
}

qint64 DayNumberOf(const QDate& date) { return basic::DayNumber(date); }

bool IsDuplicateKey(const basic::BasicError& error)
{
    // Recognised by the message text alone, in either case, so the test depends on the wording the
    // database driver supplies.
    return error.description().contains(QStringLiteral("voci duplicate"), Qt::CaseInsensitive);
}

void ReceiptErrorBox(const QString& procedure, const basic::BasicError& error)
{
    // Command errors end here without a box, so the caller goes on as if the line had been
    // handled.
    if (error.number() == db::err::CommandError)
        return;
    common::Show(common::ErrorBoxForm::Debug().throughEngine(), procedure, error);
}

void LogSalesLine(const QString& text) { common::WriteAnswerLog(text); }

}  // namespace talvero::answers::sales
