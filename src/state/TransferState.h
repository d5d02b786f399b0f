#pragma once
#include "db/Recordset.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace talvero::transfer {

// Program-wide values of the transfer engine. The builders write CurrentCommand and
// CurrentCommandText at their start (the read requests set 0); the answer interpreter reads them
// (not 0: send mode, 0: receive mode). The network run writes CurrentNetworkCode before each
// network; the answer interpreter sets LinkErrorFlag, the batch clears it at its start and the
// network run reads and clears it.
inline int16_t CurrentCommand = 0;
inline QString CurrentCommandText;
inline QString CurrentNetworkCode;
inline int16_t LinkErrorFlag = 0;

// The text in which a builder composes its records; WriteCommand leaves it unchanged.
inline QString CommandRecord;
// The rows of the last SQLCall, walked by the builders and requests that call it.
inline db::Recordset CommandRecordset;

// Command files (owner: the command-file writers). XmlDocState: 0 no XML document in this batch,
// 1 open, 2 closing asked for (the network run sets it). ModemPreambleWritten: the modem lines
// went into this batch's CMD.TXT; the end of every run clears it. CommandWriteFailed: a command
// file of this batch could not be written; batch start clears it, the run then fails.
// BuilderFailed: a builder of this batch ended on an error; the run fails the same way.
inline int16_t XmlDocState = 0;
inline bool ModemPreambleWritten = false;
inline bool CommandWriteFailed = false;
inline bool BuilderFailed = false;
// The batch did not get the work folder (another program's send holds it, the wait was left or
// ran out): it writes, deletes and sends nothing there and fails. Batch start clears it.
inline bool WorkFolderRefused = false;

// Font-code maps of CONVFONT.CSV (owner: LoadConvFont at start-up); index 0 holds 0 at start.
inline std::vector<int16_t> FontMapB{0};
inline std::vector<int16_t> FontMapU{0};

// The size of LOG.APP when the batch began (owner: the batch; -1 outside one). What the builders
// log from then on belongs to the batch and outlives the network run's deletion of the log.
inline qint64 BatchLogStart = -1;

// Deferred SQL (owner: the pending queue). Slots 1 to 19 (index 0 unused), each empty or holding
// statements joined by ";". PendingMode: AlwaysResetFlag from batch start to the end of the run.
inline constexpr int PendingSlots = 19;
inline std::array<QString, PendingSlots + 1> PendingSql;
inline int16_t PendingMode = 0;

// Back to the program-start values (tests).
inline void ResetTransferState()
{
    CurrentCommand = 0;
    CurrentCommandText.clear();
    CurrentNetworkCode.clear();
    LinkErrorFlag = 0;
    CommandRecord.clear();
    CommandRecordset.close();
    XmlDocState = 0;
    ModemPreambleWritten = false;
    CommandWriteFailed = false;
    BuilderFailed = false;
    WorkFolderRefused = false;
    FontMapB = {0};
    FontMapU = {0};
    PendingSql.fill(QString());
    PendingMode = 0;
    BatchLogStart = -1;
}

}  // namespace talvero::transfer
