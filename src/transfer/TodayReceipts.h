#pragma once
#include <QDate>
#include <cstdint>
#include <functional>

namespace talvero::transfer {

class CommandSink;

// Reads the day's receipts and lot sales again from the scales: in one batch (lock taken first)
// and one database transaction, today's SCONTRINO and SHORTCODE rows are deleted, `requests`
// queue their read requests (request 512 and whatever else the caller reads) and the batch runs
// with `command`. The deletion and the answers the run stored are kept when ExecCommand returns
// true and rolled back otherwise, so a failed read leaves the rows that were there. Returns
// ExecCommand's result (false too when the deletion itself failed).
bool RereadTodayReceipts(int16_t command, const std::function<void(CommandSink& batch)>& requests);
// The same with request 512 alone.
bool RereadTodayReceipts();

}  // namespace talvero::transfer
