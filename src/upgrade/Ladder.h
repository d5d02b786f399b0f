#pragma once
#include <QList>
#include <cstdint>
#include <functional>

namespace talvero::db::upgrade {

class UpgradeRun;

// One row of the step table: a stored version up to `upTo` (and above the row before) enters
// `run`, which stores `value`; `afterCommit`, when set, runs once the step is committed (for what
// lies outside the database and cannot be rolled back).
struct LadderStep {
    int32_t upTo;
    int32_t value;
    void (*run)(UpgradeRun&);
    void (*afterCommit)(UpgradeRun&) = nullptr;
};

// The step table, lowest range first. A stored version above the last row's range ends the
// ladder; a new step goes at the end with the range that starts there.
const QList<LadderStep>& LadderSteps();

// The row whose range holds the stored version; none when the ladder is done.
const LadderStep* StepFor(int32_t storedVersion, const QList<LadderStep>& steps = LadderSteps());

// Walks the ladder: reads the stored version, runs its step in one transaction with the value it
// stores, and again until the ladder is done. When a step leaves the stored version where it was
// (its value could not be stored), its transaction is rolled back and the ladder ends there
// instead of entering the same step for ever, keeping the version that step was entered with.
// True when the ladder reached its end, false when it stopped at such a step.
bool RunLadder(UpgradeRun& run, const std::function<int32_t()>& storedVersion,
               const QList<LadderStep>& steps = LadderSteps());

}  // namespace talvero::db::upgrade
