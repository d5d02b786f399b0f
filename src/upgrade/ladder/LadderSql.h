#pragma once
#include "db/Sql.h"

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

// Walks the rows of a SELECT under the upgrade's error rule: nothing when the row set cannot be
// obtained; a row whose work fails is passed over and the walk goes on with the next.
void WalkRows(UpgradeRun& run, const QString& sql, const std::function<void(Recordset&)>& perRow);
// The same over a row set that can write its rows back.
void WalkRowsForUpdate(UpgradeRun& run, const QString& sql, const std::function<void(Recordset&)>& perRow);

}  // namespace talvero::db::upgrade::ladder
