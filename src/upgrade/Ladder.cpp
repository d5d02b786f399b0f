#include "upgrade/Ladder.h"

#include "upgrade/LadderSteps.h"
#include "upgrade/UpgradeRun.h"
#include "upgrade/ladder/StepTransaction.h"

namespace talvero::db::upgrade {

const QList<LadderStep>& LadderSteps()
{
    static const QList<LadderStep> steps = {
        {21041, 21042, UpgradeTo21042},  // below 21042
        {21043, 21044, UpgradeTo21044},  // 21042 to 21043
        {21044, 21045, UpgradeTo21045},
        {21048, 21049, UpgradeTo21049},  // 21045 to 21048
        {21051, 21052, UpgradeTo21052},  // 21049 to 21051
        {21052, 21053, UpgradeTo21053},
        {21053, 21054, UpgradeTo21054},
        {21999, 22000, UpgradeTo22000},  // 21054 to 21999
        {22000, 22001, UpgradeTo22001},
        {22002, 22003, UpgradeTo22003},  // 22001 to 22002
        {22006, 22007, UpgradeTo22007},  // 22003 to 22006
        {22010, 22011, UpgradeTo22011},  // 22007 to 22010
        {22015, 22016, UpgradeTo22016},  // 22011 to 22015
        {22019, 22020, UpgradeTo22020},  // 22016 to 22019
        {29999, 30000, UpgradeTo30000},  // 22020 to 29999
        {30999, 31001, UpgradeTo31001},  // 30000 to 30999
        {31001, 31002, UpgradeTo31002},  // 31000 to 31001
        {31003, 31004, UpgradeTo31004},  // 31002 to 31003
        {31004, 31005, UpgradeTo31005},
        {31005, 31006, UpgradeTo31006},
        {39999, 40000, UpgradeTo40000, RemapTraceLevel},  // 31006 to 39999
        {40003, 40004, UpgradeTo40004},  // 40000 to 40003
        {40999, 41000, UpgradeTo41000},  // 40004 to 40999
        {41999, 42000, UpgradeTo42000},  // 41000 to 41999
        {42000, 42001, UpgradeTo42001},
        {42001, 42002, UpgradeTo42002},
        {42002, 42003, UpgradeTo42003},
        {42003, 42004, UpgradeTo42004},
        // 42004 and above: done
    };
    return steps;
}

const LadderStep* StepFor(int32_t storedVersion, const QList<LadderStep>& steps)
{
    for (const LadderStep& step : steps)
        if (storedVersion <= step.upTo)
            return &step;
    return nullptr;
}

bool RunLadder(UpgradeRun& run, const std::function<int32_t()>& storedVersion, const QList<LadderStep>& steps)
{
    int32_t version = storedVersion();
    while (const LadderStep* step = StepFor(version, steps)) {
        StepTransaction transaction(run);
        step->run(run);
        const int32_t stored = storedVersion();
        if (!transaction.finish(stored > version)) {
            // Without a transaction (it could not begin) the DELETE may have reached the database
            // alone: the version the step was entered with goes back, or the next start would climb
            // the whole ladder again.
            if (storedVersion() < version)
                run.storeVersion(version);
            return false;
        }
        if (const auto then = step->afterCommit)
            run.afterStepsCommit([&run, then] { then(run); });
        version = stored;
    }
    return true;
}

}  // namespace talvero::db::upgrade
