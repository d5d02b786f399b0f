#pragma once
#include "db/Recordset.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace talvero::db::upgrade {
class UpgradeRun;
}

namespace talvero::db::upgrade::ladder {

// Statements of the migrations, composed in SqlText as every procedure does. These raise on
// failure; the caller decides whether that ends the migration or only skips the statement.
void Exec(const QString& sql);                  // directly on DbConnection
Recordset Read(const QString& sql);             // through DbCommand
Recordset ReadForUpdate(const QString& sql);    // a keyset row set of its own on DbConnection

// A text as an SQL literal: between apostrophes, each apostrophe inside doubled.
QString Quoted(const QString& text);

// One statement per number from..to: `pattern` with %1 replaced by the number.
QStringList Numbered(const QString& pattern, int from, int to);

// Runs each statement on the connection under the run's error rule.
void ConnectionEach(UpgradeRun& run, const QStringList& statements);

// Walks the rows of a SELECT under the upgrade's error rule: nothing when the row set cannot be
// obtained; a row whose work fails is passed over and the walk goes on with the next.
void WalkRows(UpgradeRun& run, const QString& sql, const std::function<void(Recordset&)>& perRow);
// The same over a row set that can write its rows back.
void WalkRowsForUpdate(UpgradeRun& run, const QString& sql, const std::function<void(Recordset&)>& perRow);

// An INSERT composed column by column: values are SQL text already (numbers bare, texts quoted).
class RowInsert final {
public:
    explicit RowInsert(QString table) : table_(std::move(table)) {}
    RowInsert& value(const QString& column, const QString& sqlValue);
    RowInsert& number(const QString& column, qint64 value);
    RowInsert& text(const QString& column, const QString& value);
    QString sql() const;

private:
    QString table_;
    QStringList columns_;
    QStringList values_;
};

}  // namespace talvero::db::upgrade::ladder
