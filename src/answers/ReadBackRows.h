#pragma once
#include <QString>
#include <QStringList>

// A read-back never overwrites a change not yet sent: the row the scales' answer brings back is
// stored only when the shop's own row is missing or in step with the scales.
namespace talvero::answers {

struct ReceivedRow;

enum class StoredRow {
    Missing,  // no row of the key: the answer's row is inserted
    InStep,  // FLAG 0: the answer's columns are written, every other column stays
    Unsent,  // still marked to send (FLAG 1, 2 or Null): the row keeps its values and its mark
};

// The state of the row of `table` that `where` (a condition of numbers) selects.
StoredRow StoredRowOf(const QString& table, const QString& where);
// The LOG.APP line of a row still to send that a read-back left as it is, named by its table and
// its key ("1/5").
void LogUnsentRowKept(const QString& table, const QString& key);

// A row of a read-back that replaces the row of its key (`deleteKey`, numbers): false for a stored
// row still to send, which is logged and left; an in-step row is updated in place (its other
// columns stay), a missing one inserted.
bool ReadBackByKey(ReceivedRow& row);

// The refill of a table a read request empties (transfer::EmptyReceivedTable). Where the table's
// FLAG is the row state only the rows in step go: a row still to send (changed, added or deleted
// here, Null, refused) stays with its values and its mark, and its key is kept for the run, so no
// row of the answers replaces it. Returns the keys of the rows that stayed, for their log lines
// (LogUnsentRowKept) once the refill is stored.
QStringList EmptyForRefill(const QString& table);
// True for a row of the answers whose key a refill of this run left in its table.
bool KeptByRefill(const ReceivedRow& row);

}  // namespace talvero::answers
