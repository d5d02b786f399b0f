/*
 * Rebuilds the table SHCODE through a temporary copy, after a check of whether a read error
 * warrants it. Rows go to SHCODE_REBUILD, SHCODE is dropped and created again, and the rows come
 * back, all in one transaction that is rolled back if a required step fails.
 */
#include "upgrade/ShcodeRebuild.h"

#include "db/Database.h"
#include "upgrade/UpgradeRun.h"

namespace talvero::db::upgrade {

namespace {

constexpr int kEngineBusy = 5;  // SQLITE_BUSY
constexpr int kEngineLocked = 6;  // SQLITE_LOCKED

const char* const kShcodeColumns = "(CODREP LONG,CODPLU LONG,SHCODE LONG,FLAG LONG,GMERCE INTEGER)";

// Copies what can be read of the old table; the rows of a table that cannot be read are lost.
void copyRows(UpgradeRun& run)
{
    // A table without GMERCE makes this statement fail; the second one then copies the other four
    // columns and leaves GMERCE Null.
    if (run.connection(QStringLiteral("INSERT INTO SHCODE_REBUILD (CODREP,CODPLU,SHCODE,FLAG,GMERCE) "
                                      "SELECT CODREP,CODPLU,SHCODE,FLAG,GMERCE FROM SHCODE")))
        return;
    run.connection(QStringLiteral("INSERT INTO SHCODE_REBUILD (CODREP,CODPLU,SHCODE,FLAG) "
                                  "SELECT CODREP,CODPLU,SHCODE,FLAG FROM SHCODE"));
}

bool rebuildSteps(UpgradeRun& run)
{
    run.connection(QStringLiteral("DROP TABLE SHCODE_REBUILD"));  // left over from an interrupted run
    if (!run.connection(QStringLiteral("CREATE TABLE SHCODE_REBUILD ") + QLatin1String(kShcodeColumns)))
        return false;
    copyRows(run);
    // SELECT * matches columns by position, which works because both tables are created from
    // kShcodeColumns.
    return run.connection(QStringLiteral("DROP TABLE SHCODE"))
        && run.connection(QStringLiteral("CREATE TABLE SHCODE ") + QLatin1String(kShcodeColumns))
        && run.connection(QStringLiteral("INSERT INTO SHCODE SELECT * FROM SHCODE_REBUILD"))
        && run.connection(QStringLiteral("DROP TABLE SHCODE_REBUILD"));
}

}  // namespace

bool ShcodeNeedsRebuild(long error, int engineCode)
{
    // The low byte holds the primary code: the extended code 261 gives 5, busy.
    const int primary = engineCode & 0xFF;
    return error == kUnspecifiedError && primary != kEngineBusy && primary != kEngineLocked;
}

void RebuildShcode(UpgradeRun& run)
{
    if (!run.step([] { DbConnection().beginWriteTrans(); }))
        return;
    const bool done = rebuildSteps(run) && run.step([] { DbConnection().commitTrans(); });
    if (!done)
        run.step([] { DbConnection().rollbackTrans(); });
}

}  // namespace talvero::db::upgrade
