#pragma once
#include <functional>

namespace talvero::transfer {

class CommandSink;
class TransferBatch;

// The read requests of the sales data and of the link state: each queues its request records in
// the batch opened by the caller (CMD.TXT through `batch`, with mask 4095) and leaves
// CurrentCommand at its own code, so the answers go to the send table of the interpreter.
// At its first error a request shows its box and ends; what it wrote stays.

// The link state of every scale (command 5): the header-only record and the four XML texts
// (whatever the RX5 setting), then the batch is run with code 5 by `runBatch`.
void Command5(CommandSink& batch, const std::function<void()>& runBatch);
void Command5(TransferBatch& batch);
void Command404(CommandSink& batch);  // operator totals, one record per OPER row
void Command408(CommandSink& batch);  // article totals
void Command411(CommandSink& batch);  // VAT totals, one record per IVA row
void Command502(CommandSink& batch);  // department totals
void Command504(CommandSink& batch);  // merchandise-group totals
void Command505(CommandSink& batch);  // general totals
// Receipts and traceability transactions of today ("000000" when VORMELTRC is in the program
// folder); the XML request too while the RX5 family is on.
void Command512(CommandSink& batch);

}  // namespace talvero::transfer
