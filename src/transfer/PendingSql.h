#pragma once
#include <QString>
#include <cstdint>

namespace talvero::transfer {

// The deferred SQL of a batch: each builder queues in its table's slot (1 to 19) the statements
// that bring the table in step with the scales; they run only after a good network run. A row the
// scales refused gets the retry mark (FLAG + 100) so those statements pass it over; for the
// tables without marks the whole slot is dropped. The marks come off at the end of the run and at
// the next batch start.

// Sets PendingMode, empties every slot and takes the retry marks off (PLU 103 becomes 1; then
// PLU, INGREDIENTI, ETIPLU, SHCODE, RTRC lose 100 where FLAG >= 100). A failing statement stops
// it and reaches the caller.
void PendingCmd_Reset(int16_t mode);
// Its two halves: this program's queue (PendingMode set, every slot emptied), and the retry marks
// of the tables, which only the batch holding the work folder may take off (they may be another
// program's batch's while it runs).
void PendingCmd_Clear(int16_t mode);
void PendingCmd_ResetMarks();
// Appends one statement to slot 1..19 (joined by ";"); other slots are ignored.
void PendingCmd_Add(int32_t slot, const QString& sql);
// One answer line of a text network: error digit (character 7) 1-9 or A-E and operation digit
// (character 10) "0" mark the refused row (slots 1-4 and the lot slot 6) or drop the slot (the
// others). Nothing while PendingMode is not 0. The slot variable is 0 afterwards.
void PendingCmd_MarkLine(int32_t& slot, const QString& errorDigit, const QString& operationDigit, const QString& line);
// One answer element of the XML network carrying an error number, keyed by department and
// article (slots 1-4 and 19) or lot row (slot 6); other slots are dropped. Slot 0 afterwards.
void PendingCmd_MarkKey(int32_t& slot, const QString& errorNumber, const QString& department, const QString& article,
                        const QString& lotRow);
// After a run: when it succeeded or PendingMode is not 0, runs every slot in order (one slot in
// one transaction), then resets with mode 0. A failing statement stops the queue with the
// "PendingCmd_Execute() err=" box: that slot and the later ones keep their statements, the marks
// stay until the next batch start, and the result is false.
bool PendingCmd_Execute(bool networkRunSucceeded);
// The table whose rows a keyed slot marks: 1 and 19 PLU, 2 INGREDIENTI, 3 SHCODE, 4 ETIPLU.
QString PendingTableName(int32_t slot);
// Rewrites PENDING.LOG: the changed and deleted article rows per department.
void WriteToPendingLogFile(const QString& operation);

}  // namespace talvero::transfer
