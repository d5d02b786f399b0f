// Ladder step 42002: the operator keyboards' department field (RKEY.CODDEP) holds the 64
// characters the keyboards read back carry.
#include "db/Database.h"
#include "upgrade/LadderSteps.h"
#include "upgrade/UpgradeRun.h"

namespace talvero::db::upgrade {

namespace {

constexpr int kDepartmentFieldWidth = 64;

// A missing table or column counts as not too narrow, and so does a column that reports no size
// (0). A known width of 50 asks for the change; 64 does not.
bool departmentFieldTooNarrow()
{
    Connection& connection = DbConnection();
    if (!connection.tableExists(QStringLiteral("RKEY")))
        return false;
    for (const FieldInfo& field : connection.columns(QStringLiteral("RKEY")))
        if (field.name.compare(QLatin1String("CODDEP"), Qt::CaseInsensitive) == 0)
            return field.definedSize > 0 && field.definedSize < kDepartmentFieldWidth;
    return false;
}

}  // namespace

void UpgradeTo42002(UpgradeRun& run)
{
    bool narrow = false;
    run.step([&] { narrow = departmentFieldTooNarrow(); });
    // If the look-up failed, narrow is still false and no ALTER is run.
    if (narrow)
        run.connection(QStringLiteral("ALTER TABLE RKEY ALTER COLUMN CODDEP TEXT(%1)").arg(kDepartmentFieldWidth));
    run.storeVersion(42002);
}

}  // namespace talvero::db::upgrade
