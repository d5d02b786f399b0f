// Steps stored in write transactions of a few steps: a step's work runs in a savepoint of its own,
// a step stored with the one before it runs without one, and both count towards the commit.
#include "db/Database.h"
#include "db/StepBatch.h"
#include "support/ShopDatabase.h"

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

}  // namespace
