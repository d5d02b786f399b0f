#pragma once
#include <QDate>
#include <cstdint>
#include <functional>

namespace talvero::transfer {

class CommandSink;

// Reads the day's receipts and lot sales again from the scales, in one batch (lock taken first):
// today's SCONTRINO and SHORTCODE rows are moved into work tables (SCONTRINO_RILETTURA,
// SHORTCODE_RILETTURA) in one transaction, `requests` queue their read requests (request 512 and
// whatever else the caller reads) and the batch runs with `command`, storing the answers as every
// batch does, with no transaction held open across it. When ExecCommand returns true the lines
// read again take back their export marks (FLGEXP: waiting, taken or exported; a line stored not
// for export takes this read's) and the work tables are dropped, after giving back the rows of every scale the read stored no receipt row of
// the day for (a memory cleared at the evening's reset must not empty the day); otherwise, in one transaction, what the run stored for today goes and the
// rows set aside come back, so a failed read leaves the rows that were there. Rows a re-read left
// aside (the program ended during it) are put back first. Returns ExecCommand's result (false too
// when the rows could not be set aside or put back).
bool RereadTodayReceipts(int16_t command, const std::function<void(CommandSink& batch)>& requests);
// The same with request 512 alone.
bool RereadTodayReceipts();

}  // namespace talvero::transfer
