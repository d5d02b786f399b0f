#pragma once
#include "db/Sql.h"
#include "db/TriggersSkipped.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace talvero::db::upgrade {
class UpgradeRun;
}

namespace talvero::db::upgrade::ladder {

// One statement per number from..to: `pattern` with %1 replaced by the number.
QStringList Numbered(const QString& pattern, int from, int to);

// Runs each statement on the connection under the run's error rule.
void ConnectionEach(UpgradeRun& run, const QStringList& statements);

// Runs `pass`, one UPDATE of `table` that writes whole numbers only (or values the rows hold
// already) and ends as the statements `each` one by one would, with the table's triggers off
// (TriggersSkipped's rule: no value trigger could change such a value, yet SQLite enters each for
// every row). Where they must stay on, runs `each` as ConnectionEach does: one of them leaves a
// value a trigger would store anew untouched, where the pass would write it back onto itself.
void WholeNumbersInOnePass(UpgradeRun& run, const QString& table, const QString& pass, const QStringList& each);
// The pass alone, where WholeNumbersInOnePass would run it: true when it ran, false (nothing
// changed, no error noted) where the statements one by one are to go instead.
bool OnePass(UpgradeRun& run, const QString& table, const QString& pass);

// The triggers off for the whole of a walk whose writes to `tables` store whole numbers and texts
// that are no dates only, values no value trigger would change (TriggersSkipped's rule; a table with
// change log triggers keeps them all): SQLite enters the trigger of each written whole-number column
// for every row. Switched once for the walk, not a window at a time, since each switch makes every
// prepared statement of the connection be prepared again.
[[nodiscard]] TriggersSkipped QuietWalk(const QStringList& tables);

// Walks the rows of a SELECT under the upgrade's error rule: nothing when the row set cannot be
// obtained; a row whose work fails is passed over and the walk goes on with the next.
void WalkRows(UpgradeRun& run, const QString& sql, const std::function<void(Recordset&)>& perRow);
// The same over a row set that can write its rows back.
void WalkRowsForUpdate(UpgradeRun& run, const QString& sql, const std::function<void(Recordset&)>& perRow);

}  // namespace talvero::db::upgrade::ladder
