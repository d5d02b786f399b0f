#include "importer/writer/ArticleRows.h"

#include "db/Database.h"

#include <stdexcept>

namespace talvero::importer {

namespace {

using db::SqlRow;

const QString kFlag = QStringLiteral("FLAG");

// The row over the stored one, or a new row.
void store(const SqlRow& row, bool exists)
{
    if (exists)
        db::UpdateRow(row);
    else
        db::InsertRow(row);
}

db::KeyKind keyKind(const QString& value, bool forLog)
{
    return forLog && !IsNumber(value) ? db::KeyKind::Text : db::KeyKind::Number;
}

// The statement's rows read with the row's key bound: one text prepared once for every article
// of the table, the values as the composed WHERE gives them (`read` takes the row set). `compose`
// writes the statement around a WHERE of the key, `wheres` times (the keys' values bound as often).
// When the read fails SqlText holds the composed text, as a read of that text leaves it.
template <typename Compose, typename Read>
auto readByKey(const SqlRow& key, const Compose& compose, int wheres, const Read& read)
{
    const auto bound = key.boundWhere();
    if (!bound)
        return read(db::Select(compose(key.where())));
    QList<basic::Variant> values;
    for (int i = 0; i < wheres; ++i)
        values << bound->values;
    try {
        return read(db::Select(compose(bound->sql), values));
    } catch (...) {
        db::SqlText() = compose(key.where());
        throw;
    }
}

template <typename Read>
auto readByKey(const QString& columns, const SqlRow& key, const Read& read)
{
    return readByKey(
        key,
        [&](const QString& where) {
            return QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + key.table()
                + QStringLiteral(" WHERE ") + where;
        },
        1, read);
}

bool anyRow(const db::Recordset& rows) { return rows.isOpen() && !rows.eof(); }

}  // namespace

SqlRow ArticleRowKey(const QString& table, const QString& codRep, const QString& codPlu, bool forLog)
{
    SqlRow row(table);
    row.key(QStringLiteral("CODREP"), codRep, keyKind(codRep, forLog))
        .key(QStringLiteral("CODPLU"), codPlu, keyKind(codPlu, forLog));
    return row;
}

std::optional<StoredRow> StoredArticleRow(const QString& table, const QString& codRep, const QString& codPlu)
{
    return readByKey(QStringLiteral("*"), ArticleRowKey(table, codRep, codPlu), FirstRow);
}

bool ArticleRowStored(const QString& table, const QString& codRep, const QString& codPlu)
{
    return readByKey(QStringLiteral("1"), ArticleRowKey(table, codRep, codPlu), anyRow);
}

std::optional<StoredRow> StoredArticleColumns(const SqlRow& row, const QStringList& columns)
{
    return readByKey(columns.join(QLatin1Char(',')), row, FirstRow);
}

StoredArticleRows ReadStoredArticleRows(const SqlRow& row, const QStringList& columns)
{
    // One row whether the article is stored or not: its columns Null without it. The text is made
    // once for the columns and the key's WHERE it was last made for (an import asks with the same).
    thread_local struct {
        QStringList columns;
        QString where, text;
    } last;
    const auto compose = [&](const QString& where) {
        if (last.text.isEmpty() || last.where != where || last.columns != columns) {
            const QString exists = QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE ") + where + QLatin1Char(')');
            last = {columns, where,
                    QStringLiteral("SELECT ")
                        + (columns.isEmpty() ? QString() : columns.join(QLatin1Char(',')) + QLatin1Char(','))
                        + QStringLiteral("PLU.rowid IS NOT NULL, ") + exists.arg(QStringLiteral("GLEAM"))
                        + QStringLiteral(", ") + exists.arg(QStringLiteral("ETIPLU"))
                        + QStringLiteral(" FROM (SELECT 1) LEFT JOIN PLU ON ") + where};
        }
        return last.text;
    };
    return readByKey(row, compose, 3, [&](const db::Recordset& rows) {
        if (!rows.isOpen() || rows.eof())  // a statement of one row that gives none: no answer to go on with
            throw std::runtime_error("articolo non letto");
        // The named columns, then whether the article, its margins and its label are stored.
        const int n = int(columns.size());
        StoredArticleRows stored;
        stored.margins = rows.field(n + 1).toLong() != 0;
        stored.label = rows.field(n + 2).toLong() != 0;
        if (n > 0 && rows.field(n).toLong() != 0) {
            stored.article = StoredRow();
            for (int i = 0; i < n; ++i)
                stored.article->insert(columns[i].toUpper(), rows.field(i));
        }
        return stored;
    });
}

void ReplaceArticle(SqlRow row, const QStringList& kept)
{
    if (kept.isEmpty()) {
        db::ReplaceRow(row);
        return;
    }
    const auto stored = StoredArticleColumns(row, kept);
    KeepStored(row, kept, stored);
    StoreArticle(row, stored.has_value());
}

void KeepStored(SqlRow& row, const QStringList& columns, const std::optional<StoredRow>& stored)
{
    for (const QString& column : columns) {
        const basic::Variant v = StoredValue(stored, column);
        v.isNull() ? row.null(column) : row.number(column, v.toDouble());
    }
}

void StoreArticle(const SqlRow& row, bool stored)
{
    // Without a stored row the delete has nothing to take: the insert alone.
    if (stored)
        db::ReplaceRow(row);
    else
        db::InsertRow(row);
}

bool ReplaceArticleLogged(const std::function<SqlRow(bool forLog)>& makeRow) { return ReplaceLogged(makeRow); }

void UpdateArticle(const SqlRow& row, const QString& codRep, const QString& codPlu)
{
    db::UpdateRow(row);
    MarkLabelForScales(codRep, codPlu);
}

void MarkLabelForScales(const QString& codRep, const QString& codPlu, std::optional<bool> stored)
{
    SqlRow row = ArticleRowKey(QStringLiteral("ETIPLU"), codRep, codPlu);
    row.number(kFlag, 1);
    // Most articles of an import have no label row yet: a look-up costs less than the UPDATE,
    // which the table's triggers make collect its rows first.
    if (stored ? *stored : readByKey(QStringLiteral("1"), row, anyRow))
        db::UpdateRow(row);
    else
        db::SqlText().clear();  // as the UPDATE that ran leaves it
}

void SetArticleDescription(const QString& codRep, const QString& codPlu, const QString& description)
{
    db::Execute(db::Sql("UPDATE PLU SET DESPLU = '%1' WHERE CODREP = %2 AND CODPLU = %3")
                    .text(description, 100)
                    .number(codRep)
                    .number(codPlu));
}

void MarkArticleDeleted(const QString& codRep, const QString& codPlu)
{
    for (const char* table : {"PLU", "ETIPLU", "SHCODE", "INGREDIENTI"})
        db::UpdateRow(ArticleRowKey(QString::fromLatin1(table), codRep, codPlu).number(kFlag, 2));
}

void StoreLabel(const SqlRow& row, bool exists) { store(row, exists); }

void MarkLabelDeleted(const QString& codRep, const QString& codPlu)
{
    db::UpdateRow(ArticleRowKey(QStringLiteral("ETIPLU"), codRep, codPlu).number(kFlag, 2));
}

void StoreIngredients(const QString& codRep, const QString& codPlu, const QString& text, bool exists)
{
    SqlRow row = ArticleRowKey(QStringLiteral("INGREDIENTI"), codRep, codPlu);
    row.text(QStringLiteral("LISTA"), text).number(kFlag, exists && text.isEmpty() ? 2 : 1);
    store(row, exists);
}

void StoreShortCode(const QString& codRep, const QString& codPlu, qint64 shortCode, int flag, bool exists)
{
    SqlRow row = ArticleRowKey(QStringLiteral("SHCODE"), codRep, codPlu);
    row.number(QStringLiteral("SHCODE"), shortCode).number(kFlag, flag);
    store(row, exists);
}

}  // namespace talvero::importer
