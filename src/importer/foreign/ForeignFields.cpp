/*
 * Turns price, VAT code and EAN fields into values, using the separator and format held in
 * Importer().Foreign.
 */
#include "importer/foreign/ForeignFields.h"

#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "state/ImporterState.h"

namespace talvero::importer {

using basic::Variant;
using db::Sql;

double CentsPrice(const QString& field)
{
    // The three zeros guarantee a digit before the separator and two after it: "5" becomes 0005,
    // then 00.05, and a blank field gives 0.
    QString text = QStringLiteral("000") + field.trimmed();
    text.insert(text.size() - 2, Importer().Foreign.DecimalSeparator);
    return basic::CDbl(Variant(text));
}

std::optional<Variant> VatRateAddingCode(const QString& code)
{
    const auto rate =
        db::SelectField(Sql("SELECT PERIVA FROM IVA WHERE CODIVA = %1").number(code), QStringLiteral("PERIVA"));
    if (!rate)
        db::Execute(Sql("INSERT INTO IVA (CODIVA, DESIVA, PERIVA) VALUES (%1, 'IVA', 0)").number(code));
    return rate;
}

QString EanByFormat(const QString& code)
{
    const QStringList format = Importer().Foreign.EANFormat.split(QLatin1Char(','));
    if (format.size() < 2)
        basic::raiseError(basic::err::SubscriptOutOfRange);
    const int n = int(basic::Val(Variant(format.at(1))));
    // Only R, in either case, cuts from the right; any other letter takes the first n characters.
    return format.at(0).toUpper() == QLatin1String("R") ? code.right(n) : code.left(n);
}

}  // namespace talvero::importer
