#pragma once
#include <QList>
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
    bool isOpen() const { return open_; }
    // Runs `then` once this transaction has committed; never when it is rolled back.
    void onCommit(std::function<void()> then) { onCommit_.append(std::move(then)); }

private:
    void rollback();

    UpgradeRun& run_;
    bool open_ = false;
    QList<std::function<void()>> onCommit_;
};

}  // namespace talvero::db::upgrade
