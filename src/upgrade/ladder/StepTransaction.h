#pragma once
#include <functional>

namespace talvero::db::upgrade {

class UpgradeRun;

// Runs a ladder step (or the initial block, or the storing of the program's version) as one
// transaction: its changes and its stored value reach the database together, or, when the value
// could not be stored, the run halted or the program stops inside it, not at all, so the next
// start enters the step again on the data it was written for.
class StepTransaction final {
public:
    explicit StepTransaction(UpgradeRun& run);
    ~StepTransaction();
    StepTransaction(const StepTransaction&) = delete;
    StepTransaction& operator=(const StepTransaction&) = delete;

    // Commits when the step stored its value, rolls back otherwise; true when committed. A commit
    // that halts the run (the database held by another user) is rolled back before it goes on.
    bool finish(bool versionStored);
    // Commits what ran so far, runs `then` and goes on in a new transaction; false when the
    // commit failed (then rolled back, `then` not run). When the new one cannot begin, isOpen()
    // is false.
    bool commitAndContinue(const std::function<void()>& then);
    bool isOpen() const { return open_; }

private:
    void rollback();

    UpgradeRun& run_;
    bool open_ = false;
};

}  // namespace talvero::db::upgrade
