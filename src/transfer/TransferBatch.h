#pragma once
#include "transfer/CommandSink.h"

#include <QString>
#include <cstdint>

namespace talvero::transfer {

// When a batch takes the work folder: at its start, or, for a caller that asks the user first
// (the article send window), after the question, by takeWorkFolder() (else at its first write or
// its run). No folder is held while a window waits for the user.
enum class WorkFolder { AtStart, Later };

// Begins a batch: takes the shared lock (waiting while another workstation holds it), empties the
// deferred-SQL slots, sets the changed-rows filter and takes the work folder (HoldWorkFolder: the
// old command files and retry marks go). Every step passes over its own errors.
void InitCommand();
// Runs the batch: the networks, then the deferred SQL (or not), "SCALES.OK" or "SCALES.ERR",
// the command log, the transfer log window. True when every builder ran to its end, every
// command file was written, the network run succeeded and the deferred SQL ran. A batch that did
// not get the work folder ends at once: "SCALES.ERR" and "Invio in corso da un'altra postazione,
// riprovare", nothing of the other send's touched.
bool ExecCommand(int16_t command);
// Runs one statement on the shared command and keeps its rows in CommandRecordset; a failure
// shows "SQLCall_Error Nr.: ..." and leaves the previous rows.
void SQLCall(const QString& sql);
// Appends "dd/mm/yyyy hh:nn:ss" and `text` to CMLOG.TXT when LogComandi is above 0.
void AppendCommandLog(const QString& text);

// One transmission as a scope: the constructor begins the batch, the builders write through it,
// run() runs it, and leaving the scope on any way out gives the lock back and clears the run's
// flags even when run() was never reached.
class TransferBatch final : public CommandSink {
public:
    explicit TransferBatch(WorkFolder folder = WorkFolder::AtStart);
    ~TransferBatch() override;
    TransferBatch(const TransferBatch&) = delete;
    TransferBatch& operator=(const TransferBatch&) = delete;

    bool WriteCommand(int16_t command, const QString& text, int16_t mask) override;
    bool WriteXMLCommand(int16_t command, QString& xml) override;
    void PendingCmd_Add(int slot, const QString& sql) override;

    // Takes the work folder now (after the caller's question, before its builders read); false
    // when the batch did not get it: it then writes nothing and its run fails at once.
    bool takeWorkFolder();
    bool run(int16_t command);
    bool hasRun() const { return ran_; }

private:
    bool ran_ = false;
};

}  // namespace talvero::transfer
