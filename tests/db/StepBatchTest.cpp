// Steps stored in write transactions of a few steps: a step's work runs in a savepoint of its own,
// a step stored with the one before it runs without one, and both count towards the commit.
#include "db/Database.h"
#include "db/StepBatch.h"
#include "support/ShopDatabase.h"

#include <chrono>
#include <ctime>
#include <thread>

using namespace talvero;

namespace {

class StepBatches : public test::ShopDatabaseTest {};

TEST_F(StepBatches, AStoredStepHasNoSavepointAndCountsTowardsTheCommit)
{
    db::Connection& connection = db::SharedConnection();
    db::StepBatch batch(3);
    QList<int> inside, after;  // the transaction level in each step's work and after it
    const auto note = [&] { inside << connection.transactionLevel(); };
    for (bool stored : {false, true, false, true, false, true}) {
        stored ? batch.stepStored(note) : batch.step(note);
        after << connection.transactionLevel();
    }
    EXPECT_EQ(inside, (QList<int>{2, 1, 2, 1, 2, 1}));
    EXPECT_EQ(after, (QList<int>{1, 1, 0, 1, 1, 0}));
}

TEST_F(StepBatches, AStoredStepFirstBeginsTheTransactionAsAStepWould)
{
    db::Connection& connection = db::SharedConnection();
    db::StepBatch batch(2);
    batch.stepStored([&] { EXPECT_EQ(connection.transactionLevel(), 1); });
    batch.step([] {});
    EXPECT_EQ(connection.transactionLevel(), 0);
}

// A held batch ends its transaction on the program's own work, or on the ceiling of the lock: time
// the program spends waiting (a busy machine, here a sleep) does not end it early.
struct HoldCase {
    const char* name;
    int waitMs;  // slept in one step
    int workMs;  // processor time spent in one step
    int commits;  // before the batch's last commit
};

class HeldBatches : public test::ShopDatabaseTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HeldBatches, EndATransactionOnTheWorkDoneOrTheCeiling)
{
    const HoldCase c = GetParam();
    db::StepBatch batch(100000, db::StepBatch::kImportHold);
    int commits = 0;
    batch.afterCommit([&] { ++commits; });
    const auto work = [](int ms) {
        const std::clock_t start = std::clock();
        while (double(std::clock() - start) * 1000 / CLOCKS_PER_SEC < ms) {
        }
    };
    for (int i = 0; i < db::StepBatch::kLeastSteps + 10; ++i)
        batch.step([&] {
            if (i == 10) {
                std::this_thread::sleep_for(std::chrono::milliseconds(c.waitMs));
                work(c.workMs);
            }
        });
    EXPECT_EQ(commits, c.commits);
    batch.commit();
    EXPECT_EQ(commits, c.commits + 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldBatches,
                         ::testing::Values(HoldCase{"WaitPastTheHold", 300, 0, 0},
                                           HoldCase{"WaitPastTheCeiling", 600, 0, 1},
                                           HoldCase{"WorkPastTheHold", 0, 250, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
