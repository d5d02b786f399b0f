#pragma once
#include <QList>
#include <QStringList>

struct sqlite3;

namespace talvero::test {

// The rows of a statement read straight from SQLite, every value as its text ("<null>" for
// Null), so a test sees what is stored and not what the layer makes of it.
QList<QStringList> RawRows(sqlite3* handle, const QString& sql);
// The same, each row's values joined by "|".
QStringList JoinedRows(sqlite3* handle, const QString& sql);

// Every row of every table that has rows, as text: a line "<table>: <count>" and then the
// table's rows joined by "|", sorted. Two databases that hold the same rows give the same list.
QStringList TableContents(sqlite3* handle);

// Runs SQL straight on SQLite with the column checks off: the values a database written before
// number columns refused text may hold. Fails the test when SQLite refuses it.
void RawExecUnchecked(sqlite3* handle, const QString& sql);

}  // namespace talvero::test
