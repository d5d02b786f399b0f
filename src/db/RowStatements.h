#pragma once
#include <QString>
#include <QStringList>

// The texts of the statements that write one row with every value bound ("?"): the row sets',
// the bound rows' and the importer's held rows'. Table and column names go in as the caller writes
// them for the text's dialect (quoted or not).
namespace talvero::db {

// INSERT INTO t (a,b) VALUES (?,?); INSERT INTO t DEFAULT VALUES when no column is given.
QString BoundInsertText(const QString& table, const QStringList& columns);
// UPDATE t SET a = ?, b = ? WHERE k = ? AND l = ?: the columns' values bound first, then the keys'.
QString BoundUpdateText(const QString& table, const QStringList& columns, const QStringList& keys);
// DELETE FROM t WHERE k = ? AND l = ?
QString BoundDeleteText(const QString& table, const QStringList& keys);
// k = ? AND l = ?
QString BoundWhereText(const QStringList& keys);

}  // namespace talvero::db
