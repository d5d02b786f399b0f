#pragma once
#include <cstdint>

namespace talvero::transfer {
class CommandSink;
}

namespace talvero::commands {

// The lot commands. Each runs inside an open batch (the sink) and stops at its first error with
// its "DEBUG" box (unattended: a log line), returning false.

// 289 deletions of the changed lots' short codes, then the lots' texts (270, or 301 for scales
// beyond 99 short codes), their 1301 copies for the Norva network and, with RX5, their XML. The
// flag resets go to slot 6 (RTRC).
bool Command270QK(transfer::CommandSink& sink);
// The lots as short codes with their remaining weight (287, or 302), the Norva 1302 records and
// the XML deletion of withdrawn lots. Queues nothing: it relies on Command270QK's resets.
bool Command287(transfer::CommandSink& sink);
// The read request of the sales totals per short code of the general register's live lots, under
// the first traceability department. False when a selection failed (logged); no record then.
bool Command289(transfer::CommandSink& sink);

// The short-code report's download: empties RPSHS, then sends the request 289 in a batch of its
// own; a request that could not be built is not run. True after a good transfer.
bool ReadShortcodeTotals();

// The lot update entry: the upkeep of `mode` (0 dates and weights, 1 weights, 2 dates, other:
// none); then, at a traceability level above 0, queues Command270QK and Command287 into the
// batch the caller has begun (true). Level 0: nothing queued, false. Both
// ways ChangedLotsOnly is 1 afterwards. When Command287 fails, Command270QK's resets are not
// queued, so the lots go out again with the next send.
bool UpdateLotti(int16_t mode, transfer::CommandSink& sink);

}  // namespace talvero::commands
