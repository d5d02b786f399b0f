#pragma once
#include <QString>

// A read-back never overwrites a change not yet sent: the row the scales' answer brings back is
// stored only when the shop's own row is missing or in step with the scales.
namespace talvero::answers {

enum class StoredRow {
    Missing,  // no row of the key: the answer's row is inserted
    InStep,  // FLAG 0: the answer's columns are written, every other column stays
    Unsent,  // still marked to send (FLAG 1, 2 or Null): the row keeps its values and its mark
};

// The state of the row of `table` that `where` (a condition of numbers) selects.
StoredRow StoredRowOf(const QString& table, const QString& where);
// The LOG.APP line of a row still to send that a read-back left as it is; `row` names it.
void LogUnsentRowKept(const QString& row);

}  // namespace talvero::answers
