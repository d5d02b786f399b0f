#include "db/RowStatements.h"

namespace talvero::db {

namespace {

QString bound(const QStringList& names, const QString& separator)
{
    QString out;
    for (const QString& name : names) {
        if (!out.isEmpty())
            out += separator;
        out += name;
        out += QStringLiteral(" = ?");
    }
    return out;
}

}  // namespace

QString BoundInsertText(const QString& table, const QStringList& columns)
{
    if (columns.isEmpty())
        return QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (?%3)")
        .arg(table, columns.join(QLatin1Char(',')), QStringLiteral(",?").repeated(columns.size() - 1));
}

QString BoundUpdateText(const QString& table, const QStringList& columns, const QStringList& keys)
{
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
        .arg(table, bound(columns, QStringLiteral(", ")), bound(keys, QStringLiteral(" AND ")));
}

QString BoundDeleteText(const QString& table, const QStringList& keys)
{
    return QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, bound(keys, QStringLiteral(" AND ")));
}

QString BoundWhereText(const QStringList& keys) { return bound(keys, QStringLiteral(" AND ")); }

}  // namespace talvero::db
