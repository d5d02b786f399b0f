// A new shop's set-up runs its steps inside one transaction, each step's own a savepoint in it.
#include "db/Database.h"
#include "support/ShopDatabase.h"
#include "upgrade/Ladder.h"
#include "upgrade/UpgradeRun.h"
#include "upgrade/ladder/StepTransaction.h"

#include <sqlite3.h>

namespace talvero::db::upgrade {
namespace {

// The step functions receive nothing but the run, so the file path and the noted version travel
// through these globals.
QString gFile;
int gSeenAfterCommit = 0;

// The stored version as another connection reads it: what is committed.
int committedVersion()
{
    // Returns 0 when the file does not open, the table is not there or it holds no row. A failed
    // prepare leaves stmt null, which sqlite3_finalize accepts.
    sqlite3* other = nullptr;
    int version = 0;
    if (sqlite3_open_v2(gFile.toUtf8().constData(), &other, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(other, "SELECT VERSIONE FROM WINVERSION", -1, &stmt, nullptr);
        if (stmt && sqlite3_step(stmt) == SQLITE_ROW)
            version = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(other);
    return version;
}

void storeFirst(UpgradeRun& run) { run.storeVersion(90001); }
void noteCommitted(UpgradeRun&) { gSeenAfterCommit = committedVersion(); }
void storeSecond(UpgradeRun& run) { run.storeVersion(90002); }
// Empties WINVERSION and stores no new value, so the step makes no progress and its deletion has
// to be undone to bring 90002 back.
void stuck(UpgradeRun& run) { run.connection(QStringLiteral("DELETE FROM WINVERSION")); }

TEST(StepsTransaction, AStuckStepIsUndoneAloneAndWorkAfterAStepsCommitWaitsForTheWholeOne)
{
    test::ShopDatabase shop;
    gFile = shop.databaseFile();
    shop.connection().execute(QStringLiteral("CREATE TABLE WINVERSION (VERSIONE LONG)"));
    const QList<LadderStep> steps = {
        {90000, 90001, storeFirst, noteCommitted}, {90001, 90002, storeSecond}, {90002, 90003, stuck}};
    UpgradeRun run;
    // The rollback pass comes first because it leaves WINVERSION empty again, giving the commit
    // pass the same starting point.
    for (const bool commit : {false, true}) {
        gSeenAfterCommit = 0;
        StepTransaction whole(run);
        run.setStepsTransaction(&whole);
        EXPECT_FALSE(RunLadder(run, [] { return GetVersion(); }, steps));
        EXPECT_EQ(GetVersion(), 90002);  // the stuck step was undone alone
        EXPECT_EQ(committedVersion(), 0);
        EXPECT_EQ(gSeenAfterCommit, 0);
        if (commit)
            EXPECT_TRUE(whole.finish(true));
        else
            EXPECT_FALSE(whole.finish(false));
        // The run holds a pointer to whole, which ends with this pass of the loop, so the pointer
        // is cleared first.
        run.setStepsTransaction(nullptr);
        // noteCommitted belongs to the first step yet reads 90002, not 90001: it ran only after
        // finish(true) had committed both steps. After the rollback it never ran, and the value
        // stays 0.
        EXPECT_EQ(gSeenAfterCommit, commit ? 90002 : 0) << commit;
        EXPECT_EQ(committedVersion(), commit ? 90002 : 0) << commit;
    }
}

}  // namespace
}  // namespace talvero::db::upgrade
