#include "db/StepBatch.h"

#include <thread>

namespace talvero::db {

StepBatch::StepBatch(int perCommit, Connection& connection)
    : connection_(connection), perCommit_(perCommit > 0 ? perCommit : 1), base_(connection.transactionLevel())
{
}

StepBatch::StepBatch(int perCommit, std::chrono::milliseconds hold)
    : connection_(SharedConnection()), perCommit_(perCommit > 0 ? perCommit : 1), hold_(hold),
      base_(connection_.transactionLevel())
{
}

StepBatch::~StepBatch()
{
    try {
        while (open())
            connection_.rollbackTrans();
    } catch (...) {  // nothing may leave a destructor; the connection reports the state itself
    }
}

// The level drops below ours when SQLite ended the transaction itself (a full disk, an I/O error).
bool StepBatch::open() const { return connection_.transactionLevel() > base_; }

void StepBatch::step(const std::function<void()>& work)
{
    if (!connection_.isOpen()) {  // no database: the steps' own statements fail as they would
        work();
        return;
    }
    begin();
    connection_.beginTrans();
    try {
        work();
    } catch (...) {
        if (connection_.transactionLevel() > base_ + 1)
            connection_.rollbackTrans();
        throw;
    }
    connection_.commitTrans();
    counted();
}

void StepBatch::stepStored(const std::function<void()>& work)
{
    if (!connection_.isOpen()) {
        work();
        return;
    }
    begin();  // where a step would, so that the transactions end where they would
    work();
    counted();
}

void StepBatch::begin()
{
    if (open())
        return;
    connection_.beginWriteTrans();
    steps_ = 0;
    began_ = std::chrono::steady_clock::now();
    beganWork_ = std::clock();
}

bool StepBatch::heldLong() const
{
    if (hold_.count() <= 0 || steps_ < kLeastSteps)
        return false;
    // The program's processor time cannot pass the time on the clock: it is read (a call into the
    // system, unlike the clock) only once the clock has passed the hold.
    const auto held = std::chrono::steady_clock::now() - began_;
    if (held < hold_)
        return false;
    if (held >= kHoldCeiling)
        return true;
    return std::chrono::duration<double>(double(std::clock() - beganWork_) / CLOCKS_PER_SEC) >= hold_;
}

void StepBatch::counted()
{
    ++steps_;
    if (steps_ >= perCommit_ || heldLong()) {
        commit();
        if (base_ == 0)  // the write lock is free now (not inside a transaction of the caller)
            std::this_thread::sleep_for(kLetIn);
    }
}

void StepBatch::commit()
{
    if (open()) {
        if (beforeCommit_)
            beforeCommit_();
        connection_.commitTrans();
        if (afterCommit_)
            afterCommit_();
    }
    steps_ = 0;
}

void StepBatch::commitBeforeError() noexcept
{
    try {
        if (!connection_.transactionLost()) {
            commit();
            return;
        }
    } catch (...) {  // not stored: rolled back below
    }
    try {
        while (open())
            connection_.rollbackTrans();
    } catch (...) {  // the connection reports its own state
    }
    steps_ = 0;
}

}  // namespace talvero::db
