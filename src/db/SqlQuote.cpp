#include "db/SqlQuote.h"

#include "platform/basic/Strings.h"

namespace talvero::db {

QString QuoteSql(const QString& text)
{
    QString r = text;
    r.replace(QLatin1Char('\''), QLatin1String("''"));
    return r;
}

QString QuoteSqlCut(const QString& text, int16_t width)
{
    // Cutting before doubling never splits a doubled pair and never leaves a value longer than
    // its column, whatever apostrophes the text holds or ends with.
    return QuoteSql(width < 0 ? text : text.left(width));
}

QString QuoteSqlWrap(const QString& text)
{
    if (basic::Trim(text).isEmpty())
        return QStringLiteral("' '");
    return QLatin1Char('\'') + QuoteSql(text) + QLatin1Char('\'');
}

}  // namespace talvero::db
