/*
 * Helpers that let a ladder step run its SQL through the run's error handling. A step can send
 * statements one by one, or try a single combined UPDATE with triggers off and fall back to the
 * separate statements when that pass does not complete. The row walkers share one loop, which
 * guards opening, end test, row work and advance separately, so a failing row does not end the
 * walk.
 */
#include "upgrade/ladder/LadderSql.h"

#include "upgrade/UpgradeRun.h"

namespace talvero::db::upgrade::ladder {

// Both ends count: "COL%1" from 1 to 10 gives COL1 to COL10. With from above to the list is empty.
QStringList Numbered(const QString& pattern, int from, int to)
{
    QStringList statements;
    for (int n = from; n <= to; ++n)
        statements.append(pattern.arg(n));
    return statements;
}

void ConnectionEach(UpgradeRun& run, const QStringList& statements) { run.connectionEach(statements); }

bool OnePass(UpgradeRun& run, const QString& table, const QString& pass)
{
    bool passed = false;
    run.step([&] {
        const TriggersSkipped quiet(SharedConnection(), TriggersSkipped::Table{table}, TriggersSkipped::ChangeLog::Kept);
        if (!quiet.skipped())
            return;
        try {
            Execute(pass);
            // Set only after Execute returns, so a refused pass or triggers left on both report
            // false and the caller still runs its own statements.
            passed = true;
        } catch (const basic::BasicError&) {
            // Refused as a whole (one statement): the statements one by one, each under the rule.
        }
    });
    return passed;
}

void WholeNumbersInOnePass(UpgradeRun& run, const QString& table, const QString& pass, const QStringList& each)
{
    if (!OnePass(run, table, pass))
        run.connectionEach(each);
}

TriggersSkipped QuietWalk(const QStringList& tables)
{
    QList<TriggersSkipped::Table> written;
    for (const QString& table : tables)
        written.append({table});
    return TriggersSkipped(SharedConnection(), written, TriggersSkipped::ChangeLog::Kept);
}

namespace {

void walk(UpgradeRun& run, const std::function<Recordset()>& open, const std::function<void(Recordset&)>& perRow)
{
    std::optional<Recordset> rows;
    if (!run.step([&] { rows = open(); }) || !rows)
        return;
    for (;;) {
        // Starts as true so that a failing end test stops the loop too.
        bool atEnd = true;
        if (!run.step([&] { atEnd = !rows->isOpen() || rows->eof(); }) || atEnd)
            break;
        run.step([&] { perRow(*rows); });
        // A failed advance must end the walk, or the same row could be worked on again without
        // end.
        if (!run.step([&] { rows->moveNext(); }))
            break;
    }
    run.step([&] { rows->close(); });
}

}  // namespace

void WalkRows(UpgradeRun& run, const QString& sql, const std::function<void(Recordset&)>& perRow)
{
    walk(
        run, [&] { return Select(sql); }, perRow);
}

void WalkRowsForUpdate(UpgradeRun& run, const QString& sql, const std::function<void(Recordset&)>& perRow)
{
    walk(
        run, [&] { return Select(sql, {}, true); }, perRow);
}

}  // namespace talvero::db::upgrade::ladder
