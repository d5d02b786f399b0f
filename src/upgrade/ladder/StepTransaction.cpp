/*
 * Holds one write transaction around a ladder step: opened on construction, committed by finish
 * when the version was stored, otherwise rolled back, at the latest by the destructor. The open
 * flag keeps it from being ended twice, and the queued work runs only after a commit.
 */
#include "upgrade/ladder/StepTransaction.h"

#include "db/Database.h"
#include "upgrade/UpgradeRun.h"

#include <utility>

namespace talvero::db::upgrade {

StepTransaction::StepTransaction(UpgradeRun& run) : run_(run)
{
    open_ = run_.step([] { DbConnection().beginWriteTrans(); });
}

StepTransaction::~StepTransaction()
{
    if (open_)
        rollback();
}

bool StepTransaction::finish(bool versionStored)
{
    // No transaction began, so there is nothing to commit or undo.
    if (!open_)
        return versionStored;
    if (versionStored) {
        bool committed = false;
        try {
            committed = run_.step([] { DbConnection().commitTrans(); });
        } catch (...) {
            rollback();
            throw;
        }
        if (committed) {
            open_ = false;
            // Emptied before the calls, with the flag already cleared: work that throws cannot
            // trigger a rollback after the commit.
            const QList<std::function<void()>> then = std::exchange(onCommit_, {});
            for (const auto& work : then)
                work();
            return true;
        }
    }
    rollback();
    return false;
}

void StepTransaction::rollback()
{
    open_ = false;
    onCommit_.clear();
    try {
        DbConnection().rollbackTrans();
    } catch (const basic::BasicError&) {
        // Nothing more can be undone: the next start reads the version that was committed.
    }
}

}  // namespace talvero::db::upgrade
