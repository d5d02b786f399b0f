/*
 * Checks which upgrade step a stored schema version leads to, and how the walk over the steps
 * advances and ends. The real step table is tested through StepFor and LadderSteps, without
 * running a step. RunLadder is driven with short made-up tables whose steps touch only two
 * globals: the fake stored version and the list of steps entered. Both outlive a walk, so they are
 * set again before each one.
 */
#include "upgrade/Ladder.h"
#include "upgrade/UpgradeRun.h"

#include <gtest/gtest.h>

namespace talvero::db::upgrade {
namespace {

struct EntryCase {
    int32_t stored;
    int32_t enters;  // value of the step entered; 0 when the ladder is done
};

class LadderEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(LadderEntry, StoredVersionEntersItsStep)
{
    const LadderStep* step = StepFor(GetParam().stored);
    EXPECT_EQ(step ? step->value : 0, GetParam().enters);
}

// The cases sit on the edges of the ranges, where upTo is inclusive: 30999 still enters 31001,
// while 31000, a version between that step's upTo and its value, already enters 31002. Versions
// inside a wide gap, such as 25000, enter the next step up.
INSTANTIATE_TEST_SUITE_P(StepTable, LadderEntry,
                         ::testing::Values(EntryCase{-5, 21042}, EntryCase{0, 21042}, EntryCase{21041, 21042},
                                           EntryCase{21042, 21044}, EntryCase{21043, 21044}, EntryCase{21044, 21045},
                                           EntryCase{21045, 21049}, EntryCase{21048, 21049}, EntryCase{21049, 21052},
                                           EntryCase{21052, 21053}, EntryCase{21053, 21054}, EntryCase{21054, 22000},
                                           EntryCase{21999, 22000}, EntryCase{22000, 22001}, EntryCase{22001, 22003},
                                           EntryCase{22002, 22003}, EntryCase{22003, 22007}, EntryCase{22007, 22011},
                                           EntryCase{22011, 22016}, EntryCase{22016, 22020}, EntryCase{22020, 30000},
                                           EntryCase{25000, 30000}, EntryCase{30000, 31001}, EntryCase{30999, 31001},
                                           EntryCase{31000, 31002}, EntryCase{31001, 31002}, EntryCase{31002, 31004},
                                           EntryCase{31003, 31004}, EntryCase{31004, 31005}, EntryCase{31005, 31006},
                                           EntryCase{31006, 40000}, EntryCase{39999, 40000}, EntryCase{40000, 40004},
                                           EntryCase{40003, 40004}, EntryCase{40004, 41000}, EntryCase{40999, 41000},
                                           EntryCase{41000, 42000}, EntryCase{41999, 42000}, EntryCase{42000, 42001},
                                           EntryCase{42001, 42002}, EntryCase{42002, 42003}, EntryCase{42003, 42004},
                                           EntryCase{42004, 0}, EntryCase{99999, 0}));

TEST(LadderTable, RangesRiseWithoutGapsAndEachStepStoresAVersionAboveItsRange)
{
    const auto& steps = LadderSteps();
    ASSERT_FALSE(steps.isEmpty());
    for (int i = 0; i < steps.size(); ++i) {
        // A value inside the step's own range would lead the walk back into the same step.
        EXPECT_GT(steps[i].value, steps[i].upTo) << steps[i].value;
        if (i > 0) {
            EXPECT_GT(steps[i].upTo, steps[i - 1].upTo) << steps[i].value;
        }
    }
}

// A fake stored version: each recorded step writes its value into it.
int32_t gStored = 0;
QList<int32_t> gEntered;

// A step receives only the run, so its number comes in as a template argument and its effect goes
// out through the globals.
template <int32_t Value>
void recordStep(UpgradeRun&)
{
    gEntered.append(Value);
    gStored = Value;
}

// Leaves gStored as it was, so the version read afterwards still selects this step.
void stuckStep(UpgradeRun&) { gEntered.append(-1); }

TEST(LadderWalk, WalksFromTheStoredVersionOneStepPerPassUntilDone)
{
    const QList<LadderStep> steps = {{21041, 21042, recordStep<21042>},
                                     {29999, 30000, recordStep<30000>},
                                     {30999, 31001, recordStep<31001>},
                                     {41999, 42000, recordStep<42000>}};
    UpgradeRun run;
    // From 25000 the first step is skipped, as 25000 is above 21041; 42000 is above the last upTo,
    // so the walk succeeds without entering a step.
    for (auto [start, expected] :
         {std::pair{0, QList<int32_t>{21042, 30000, 31001, 42000}},
          std::pair{25000, QList<int32_t>{30000, 31001, 42000}}, std::pair{42000, QList<int32_t>{}}}) {
        gStored = start;
        gEntered.clear();
        EXPECT_TRUE(RunLadder(
            run, [] { return gStored; }, steps));
        EXPECT_EQ(gEntered, expected) << "from " << start;
    }
}

TEST(LadderWalk, EndsWhenAStepCannotStoreItsValue)
{
    const QList<LadderStep> steps = {{21041, 21042, recordStep<21042>}, {29999, 30000, stuckStep}};
    UpgradeRun run;
    gStored = 0;
    gEntered.clear();
    EXPECT_FALSE(RunLadder(
        run, [] { return gStored; }, steps));
    // The single -1 shows that the stuck step is entered once and not retried, with the version
    // still at 21042.
    EXPECT_EQ(gEntered, (QList<int32_t>{21042, -1}));
}

}  // namespace
}  // namespace talvero::db::upgrade
