/*
 * Holds the upgrade steps that need more than one fixed SQL statement: filling Nulls by key,
 * rebuilding or remaking a table, and adding missing seed rows. All of them work through the
 * UpgradeRun they are given. Reads hand back a result that may be absent, and its absence decides
 * whether a procedure repairs, stops or carries on.
 */
#include "upgrade/BlockProcedures.h"

#include "db/Database.h"
#include "upgrade/KeyboardSeeds.h"
#include "upgrade/NullFill.h"
#include "upgrade/ShcodeRebuild.h"
#include "upgrade/UpgradeRun.h"
#include "state/Setup.h"

namespace talvero::db::upgrade {

void CheckShcode(UpgradeRun& run)
{
    // The rebuild decision below reads the last error, so one left by an earlier statement must
    // not be taken for a failure of this SELECT.
    run.clearLastError();
    auto rows = run.select(QStringLiteral("SELECT * FROM SHCODE"));
    if (!rows && ShcodeNeedsRebuild(run.lastError(), run.lastEngineCode())) {
        // The failed SELECT left no rows, so the table is read again; if that fails too, the Null
        // fill is skipped.
        RebuildShcode(run);
        rows = run.select(QStringLiteral("SELECT * FROM SHCODE"));
    }
    if (rows)
        FillNullsByKey(run, *rows, QStringLiteral("SHCODE"), {{QStringLiteral("GMERCE"), QStringLiteral("0")}},
                       {QStringLiteral("CODREP"), QStringLiteral("CODPLU")});
}

void FillRpshsRete(UpgradeRun& run)
{
    FillNullsByKey(run, QStringLiteral("RPSHS"), {{QStringLiteral("RETE"), QStringLiteral("0")}},
                   {QStringLiteral("DATANR"), QStringLiteral("SHCODE")});
}

void FillGmerceFlag(UpgradeRun& run)
{
    FillNullsByKey(run, QStringLiteral("GMERCE"), {{QStringLiteral("FLAG"), QStringLiteral("0")}},
                   {QStringLiteral("CODREP"), QStringLiteral("CODGM")});
}

void FillPkeyFlagCateg(UpgradeRun& run)
{
    // The setting as loaded when the block runs; a number, never text from the file.
    const QString category = QString::number(settings::setup().RX5Image);
    FillNullsByKey(run, QStringLiteral("PKEY"),
                   {{QStringLiteral("FLAG"), QStringLiteral("0")}, {QStringLiteral("CATEG"), category}},
                   {QStringLiteral("CODREP"), QStringLiteral("BILANCIA"), QStringLiteral("KEYNUM")});
}

void CheckRkeyLayout(UpgradeRun& run)
{
    auto rows = run.select(QStringLiteral("SELECT * FROM RKEY"));
    if (!rows)
        return;
    // Stays false for an empty table, which is therefore dropped and created again even if it
    // already has FKEY.
    bool hasFkey = false;
    // A table whose rows cannot be examined is left as it is rather than dropped.
    const bool examined = run.step([&] {
        if (!rows->eof())
            hasFkey = rows->fieldNames().contains(QStringLiteral("FKEY"), Qt::CaseSensitive);
    });
    // The result is closed before the DROP, so that it does not hold the table open.
    run.step([&] { rows->close(); });
    if (!examined || hasFkey)
        return;
    // Existing rows are not carried over to the new table.
    run.command(QStringLiteral("DROP TABLE RKEY;"));
    run.command(QStringLiteral("CREATE TABLE RKEY (CODREP LONG,BILANCIA LONG,KEYBOARD LONG,NUMFIX LONG,NUMOPE LONG,"
                               "NUMTAR LONG,NUMDEP LONG,CODDEP TEXT(16),FKEY TEXT(4));"));
}

void SeedKeyboard(UpgradeRun& run)
{
    for (const KeySeed& seed : kKeyboardSeeds) {
        // Without its unique index the table would take the models again on every run.
        bool present = false;
        if (auto rows =
                run.select(QStringLiteral("SELECT CODICE FROM KEYBOARD WHERE CODICE = ") + QString::number(seed.code)))
            run.step([&] {
                present = !rows->eof();
                rows->close();
            });
        if (!present)
            run.command(KeyboardInsert(seed));
    }
}

}  // namespace talvero::db::upgrade
