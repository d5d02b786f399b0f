/*
 * Reads typed dates, numbers and ranges for the report windows and supplies their pick lists and
 * lookup queries, with departments and articles narrowed to those of the current user.
 */
#include "reports/ReportDialogValues.h"

#include "db/Sql.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Variant.h"
#include "state/CurrentUser.h"

#include <QRegularExpression>
#include <cmath>

namespace talvero::reports {

QDate DateOfField(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s*$"));
    const auto m = form.match(text);
    if (!m.hasMatch())
        return {};
    // One-digit days and months are accepted, so "5/3/2026" is 5 March; QDate itself turns an
    // impossible day into an invalid date.
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

QStringList ReceiptNumbersOfDay(const QDate& day)
{
    QStringList numbers;
    if (!day.isValid())
        return numbers;
    try {
        // The first ten characters of DATA are compared, so a time stored behind the date does not
        // matter.
        db::Recordset rs = db::Select(QStringLiteral("SELECT DISTINCT SCONTRINO FROM SCONTRINO WHERE substr(DATA,1,10) = ? "
                                                     "AND TIPOTRAN = 3 ORDER BY SCONTRINO ASC"),
                                      {basic::Variant(day.toString(QStringLiteral("yyyy-MM-dd")))});
        for (; !rs.eof(); rs.moveNext()) {
            const basic::Variant n = rs.field(QStringLiteral("SCONTRINO"));
            if (!n.isNull())
                numbers << n.toString();
        }
    } catch (const std::exception&) {
        // the list keeps what was read before the error
    }
    return numbers;
}

bool IsRangeNumber(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^\\s*\\d+\\s*$"));
    return digits.match(text).hasMatch();
}

QString RangeFieldValue(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (c != u'_' && !c.isSpace())
            digits += c;
    // "12__" gives "12", but "1a__" comes back with its prompts, since the untouched text is
    // returned when the rest is not a number.
    return digits.isEmpty() || IsRangeNumber(digits) ? digits : text;
}

int32_t LeadingNumber(const QString& text)
{
    const double n = basic::Val(basic::Variant(text));
    return int32_t(basic::Round(basic::Variant(n), 0));
}

QString DepartmentLookupSql()
{
    // The department condition has to open the WHERE clause here; the article lookup already has
    // one and takes the AND form, placed before any ORDER BY.
    return QStringLiteral("SELECT CODREP AS Codice,DESREP AS Descrizione FROM REPARTI") + settings::userDepartments().whereIn();
}

QString ArticleLookupSql(int32_t department, bool orderByCode)
{
    return QStringLiteral("SELECT CODPLU AS Codice,DESPLU AS Descrizione FROM PLU WHERE CODREP = %1").arg(department) +
           settings::userDepartments().andIn() + (orderByCode ? QStringLiteral(" ORDER BY CODPLU") : QString());
}

}  // namespace talvero::reports
