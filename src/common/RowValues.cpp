#include "common/RowValues.h"

#include "platform/basic/Dates.h"
#include "platform/basic/Strings.h"

namespace talvero::common {

bool IsNullField(const db::Recordset& rows, const QString& field)
{
    const basic::Variant value = rows.field(field);
    return value.isNull() || value.isEmpty();
}

QString TextOr(const db::Recordset& rows, const QString& field, const QString& nullText)
{
    const basic::Variant value = rows.field(field);
    return value.isNull() || value.isEmpty() ? nullText : value.toString();
}

QString TrimmedText(const db::Recordset& rows, const QString& field) { return basic::Trim(TextOr(rows, field)); }

int32_t LongOr(const db::Recordset& rows, const QString& field, int32_t nullValue)
{
    const basic::Variant value = rows.field(field);
    return value.isNull() || value.isEmpty() ? nullValue : value.toLong();
}

double NumberOr(const db::Recordset& rows, const QString& field, double nullValue)
{
    const basic::Variant value = rows.field(field);
    return value.isNull() || value.isEmpty() ? nullValue : value.toDouble();
}

QString DayFirstDate(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

QString DayFirstDate(const basic::Variant& value, const QString& nullText)
{
    if (value.isNull() || value.isEmpty())
        return nullText;
    if (value.type() == basic::Variant::Type::Date)
        return DayFirstDate(value.toDate().date());
    const QString text = value.toString();
    const QDateTime read = basic::parseRegionalDate(basic::Trim(text));
    return read.isValid() ? DayFirstDate(read.date()) : text;
}

QString SqlNumber(double value) { return QString::number(value, 'g', 15); }

QString HexDigits(uint32_t value, int digits)
{
    return QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

}  // namespace talvero::common
