#include "upgrade/ladder/LadderSql.h"

#include "common/SqlQuote.h"
#include "db/Database.h"
#include "upgrade/UpgradeRun.h"

namespace talvero::db::upgrade::ladder {

void Exec(const QString& sql)
{
    SqlText() = sql;
    DbConnection().execute(SqlText());
}

Recordset Read(const QString& sql)
{
    SqlText() = sql;
    return RunSqlText();
}

Recordset ReadForUpdate(const QString& sql)
{
    SqlText() = sql;
    return DbConnection().openRecordset(SqlText(), true);
}

QString Quoted(const QString& text)
{
    return QLatin1Char('\'') + common::QuoteSql(text) + QLatin1Char('\'');
}

QStringList Numbered(const QString& pattern, int from, int to)
{
    QStringList statements;
    for (int n = from; n <= to; ++n)
        statements.append(pattern.arg(n));
    return statements;
}

void ConnectionEach(UpgradeRun& run, const QStringList& statements)
{
    for (const QString& sql : statements)
        run.connection(sql);
}

namespace {

void walk(UpgradeRun& run, const std::function<Recordset()>& open, const std::function<void(Recordset&)>& perRow)
{
    std::optional<Recordset> rows;
    if (!run.step([&] { rows = open(); }) || !rows)
        return;
    for (;;) {
        bool atEnd = true;
        if (!run.step([&] { atEnd = !rows->isOpen() || rows->eof(); }) || atEnd)
            break;
        run.step([&] { perRow(*rows); });
        if (!run.step([&] { rows->moveNext(); }))
            break;
    }
    run.step([&] { rows->close(); });
}

}  // namespace

void WalkRows(UpgradeRun& run, const QString& sql, const std::function<void(Recordset&)>& perRow)
{
    walk(run, [&] { return Read(sql); }, perRow);
}

void WalkRowsForUpdate(UpgradeRun& run, const QString& sql, const std::function<void(Recordset&)>& perRow)
{
    walk(run, [&] { return ReadForUpdate(sql); }, perRow);
}

RowInsert& RowInsert::value(const QString& column, const QString& sqlValue)
{
    columns_.append(column);
    values_.append(sqlValue);
    return *this;
}

RowInsert& RowInsert::number(const QString& column, qint64 value)
{
    return this->value(column, QString::number(value));
}

RowInsert& RowInsert::text(const QString& column, const QString& value)
{
    return this->value(column, Quoted(value));
}

QString RowInsert::sql() const
{
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table_, columns_.join(QLatin1Char(',')), values_.join(QLatin1Char(',')));
}

}  // namespace talvero::db::upgrade::ladder
