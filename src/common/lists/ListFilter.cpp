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

void NarrowArticleFilter(QString& filter, const QString& header, const QString& searched)
{
    if (searched.trimmed().isEmpty()) {
        filter.clear();
    } else if (header == QLatin1String("CODICE")) {
        const QString code = FiltroCodice(QStringLiteral("CODPLU"), searched);
        if (code == QLatin1String(" AND 1 = 2 "))
            filter = code;
        else
            filter += code;
    } else if (header == QLatin1String("DESCRIZIONE")) {
        filter += FiltroTesto(QStringLiteral("DESPLU"), searched);
    }
}

}  // namespace talvero::common::lists
