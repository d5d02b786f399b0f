#pragma once
#include <QString>
#include <QStringList>

namespace talvero::db {

class Connection;

// Which rows of the tables the scales hold changed after a send read them. Triggers of each table
// note every inserted or changed row (by rowid) with the next number of one counter, in a table
// of their own that other clients never read; a send takes the counter's value before its
// builders read (ChangeMark) and its deferred resets and deletes touch only the rows noted at or
// below it (UnchangedSince). A row written by an import or another station while the send runs
// keeps its FLAG for the next send. FLAG itself keeps its values. A note costs a write of the
// log a row written (a few microseconds); a deleted row's note is removed with it.

// The tables whose rows are noted; a table's place is part of the stored keys: new tables go at
// the end.
const QStringList& ChangeLogTables();
// Makes the log and the triggers of every table of ChangeLogTables that exists and has a FLAG
// column, where they are missing; nothing when all are there. Rebuilds of a table keep its
// triggers (they are not the schema layer's own).
void EnsureChangeLog(Connection& connection);
// The counter now, on the shared connection (the log made first when it is missing).
qint64 ChangeMark();
// "NOT EXISTS (...)": the row of `table` (or of the alias `alias`) noted at or below `mark`, or
// never noted since the log exists.
QString UnchangedSince(const QString& table, qint64 mark, const QString& alias = {});

}  // namespace talvero::db
