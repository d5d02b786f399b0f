#include "common/lists/ListFilter.h"

#include "common/lists/ListQuery.h"
#include "db/SqlQuote.h"

namespace talvero::common::lists {

namespace {
QString likeCondition(const QString& column, const QString& pattern)
{
    return QStringLiteral(" AND ") + column + QStringLiteral(" LIKE '%") + pattern + QStringLiteral("%'");
}
}  // namespace

QString LikeLiteral(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (QStringLiteral("*%?_#[").contains(c))
            out += QLatin1Char('[') + c + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

QString FiltroTesto(const QString& column, const QString& text)
{
    return likeCondition(column, db::QuoteSql(LikeLiteral(text)));
}

QString FiltroCodice(const QString& column, const QString& text)
{
    const std::optional<QString> code = CodeText(text);
    return code ? likeCondition(column, *code) : QStringLiteral(" AND 1 = 2 ");
}

}  // namespace talvero::common::lists
