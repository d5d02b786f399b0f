#include "upgrade/ladder/StepTransaction.h"

#include "db/Database.h"
#include "upgrade/UpgradeRun.h"

namespace talvero::db::upgrade {

StepTransaction::StepTransaction(UpgradeRun& run) : run_(run)
{
    open_ = run_.step([] { DbConnection().beginTrans(); });
}

StepTransaction::~StepTransaction()
{
    finish(false);
}

bool StepTransaction::finish(bool versionStored)
{
    if (!open_)
        return versionStored;
    open_ = false;
    if (versionStored && run_.step([] { DbConnection().commitTrans(); }))
        return true;
    run_.step([] { DbConnection().rollbackTrans(); });
    return false;
}

}  // namespace talvero::db::upgrade
