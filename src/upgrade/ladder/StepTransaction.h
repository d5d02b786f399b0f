#pragma once

namespace talvero::db::upgrade {

class UpgradeRun;

// Runs a ladder step as one transaction: its changes and its stored value reach the database
// together, or, when the value could not be stored or the program stops inside the step, not at
// all, so the next start runs the step again on the data it was written for.
class StepTransaction final {
public:
    explicit StepTransaction(UpgradeRun& run);
    ~StepTransaction();
    StepTransaction(const StepTransaction&) = delete;
    StepTransaction& operator=(const StepTransaction&) = delete;

    // Commits when the step stored its value, rolls back otherwise; true when committed.
    bool finish(bool versionStored);

private:
    UpgradeRun& run_;
    bool open_ = false;
};

}  // namespace talvero::db::upgrade
