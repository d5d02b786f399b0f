#pragma once
#include "db/Sql.h"

#include <chrono>
#include <ctime>
#include <functional>

namespace talvero::db {

// Many small writes (the lines of an answer file, the records of an import) stored in write
// transactions of `perCommit` steps, each step in its own savepoint: a step that fails is rolled
// back alone and its error goes to the caller, the steps before it stay in the transaction. Inside
// a transaction of the caller the batches are savepoints of that one. What is not committed when
// the batch dies is rolled back; commit() stores it (the end of the file, or the steps before an
// error the caller stops on). On a connection that is not open the steps run as they stand.
// A batch given a hold also commits once a transaction has done that much of the program's work
// (processor time, from kLeastSteps steps on, so a short batch stays one transaction), or has held
// the write lock kHoldCeiling: on a busy machine the same work takes longer, and a hold counted on
// the wall clock would end more transactions, each a wait for the disk and a pause, for the same
// records. Between two transactions the batch waits a moment, so another station waiting for the
// write lock gets it (SQLite gives the lock to whoever asks first after the commit; the program's
// busy wait asks every 2 ms).
class StepBatch final {
public:
    explicit StepBatch(int perCommit, Connection& connection = SharedConnection());
    StepBatch(int perCommit, std::chrono::milliseconds hold);
    ~StepBatch();
    StepBatch(const StepBatch&) = delete;
    StepBatch& operator=(const StepBatch&) = delete;

    void step(const std::function<void()>& work);
    // A step whose work was stored by the step before it (a line stored with the one it follows):
    // it runs without a savepoint of its own and counts as a step.
    void stepStored(const std::function<void()>& work);
    void commit();
    // After an error: the steps before it are committed, unless SQLite ended the transaction
    // itself (a full disk), which leaves nothing to commit. Raises nothing, so the error told is
    // the first one; a commit that fails here rolls back.
    void commitBeforeError() noexcept;
    // Work that runs inside each transaction just before it is committed (the mark of the last
    // record stored, written once a transaction rather than once a step).
    void beforeCommit(std::function<void()> work) { beforeCommit_ = std::move(work); }
    // Work that runs once a transaction is committed (the counts it stored).
    void afterCommit(std::function<void()> work) { afterCommit_ = std::move(work); }

    // The hold of the importers' batches, the least steps before it counts, the longest a held
    // transaction keeps the lock however busy the machine (well within a waiting station's busy
    // wait), and the moment left to the other stations after a commit.
    static constexpr std::chrono::milliseconds kImportHold{200};
    static constexpr int kLeastSteps = 100;
    static constexpr std::chrono::milliseconds kHoldCeiling{500};
    static constexpr std::chrono::milliseconds kLetIn{10};

private:
    bool open() const;
    void begin();  // the write transaction, unless one is open
    void counted();  // a step done: the commit when the transaction is full or held long enough
    bool heldLong() const;  // the hold or the ceiling reached
    Connection& connection_;
    const int perCommit_;
    const std::chrono::milliseconds hold_{0};  // 0: the count alone
    int base_ = 0;  // the caller's transaction level
    int steps_ = 0;  // steps in the open transaction
    std::chrono::steady_clock::time_point began_;  // of the open transaction
    std::clock_t beganWork_ = 0;  // the program's processor time then
    std::function<void()> beforeCommit_;
    std::function<void()> afterCommit_;
};

}  // namespace talvero::db
