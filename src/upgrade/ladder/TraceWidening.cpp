// Ladder steps 31001 to 31005: thirty columns per batch, then status, serial numbers and
// checksums for every batch and short-code sale.
#include "upgrade/LadderSteps.h"
#include "upgrade/UpgradeRun.h"
#include "upgrade/ladder/Checksums.h"
#include "upgrade/ladder/LadderSql.h"
#include "common/RowValues.h"
#include "db/ConnectionSetting.h"
#include "db/Database.h"
#include "db/WindowedUpdate.h"
#include "upgrade/ladder/Serials.h"

namespace talvero::db::upgrade {

using namespace ladder;
using namespace common;

void UpgradeTo31001(UpgradeRun& run)
{
    const SecureDeleteFast freed(DbConnection());  // batch and sale tables only
    // One list, so the changes to each table cost one rebuild of it.
    QStringList changes = Numbered(QStringLiteral("ALTER TABLE RTRC ALTER COLUMN RIGA%1 TEXT(100)"), 1, 10);
    changes += Numbered(QStringLiteral("ALTER TABLE RTRC ADD COLUMN RIGA%1 TEXT(100)"), 11, 30);
    changes << QStringLiteral("ALTER TABLE SHCODET ALTER COLUMN DESSHS TEXT(100)");
    changes += Numbered(QStringLiteral("ALTER TABLE SHCODET ADD COLUMN COL%1 INTEGER"), 11, 30);
    changes << QStringLiteral("ALTER TABLE PLU ADD COLUMN FLAG2 INTEGER");
    ConnectionEach(run, changes);
    run.storeVersion(31001);
}

void UpgradeTo31002(UpgradeRun& run)
{
    const SecureDeleteFast freed(DbConnection());  // batch and sale tables only
    QStringList changes = Numbered(QStringLiteral("ALTER TABLE RTRC ADD COLUMN CODICE%1 TEXT(5)"), 11, 30);
    changes += Numbered(QStringLiteral("ALTER TABLE RTRC ADD COLUMN BCODICE%1 TEXT(5)"), 11, 30);
    changes << QStringLiteral("ALTER TABLE RTRC ALTER COLUMN NORM TEXT(60)")
            << QStringLiteral("ALTER TABLE RTRC ALTER COLUMN MACI TEXT(60)");
    ConnectionEach(run, changes);  // one rebuild of RTRC
    run.storeVersion(31002);
}

namespace {

// Status 0 and the description and limits of its short-code class for every batch row of the
// old layout (a batch's RIGA was its class number).
void statusFromClasses(UpgradeRun& run)
{
    // The walk reads none of the columns it writes: the rows of a class number wait for a window.
    // It writes whole numbers and the class's description.
    const TriggersSkipped quiet = QuietWalk({QStringLiteral("RTRC")});
    WindowedUpdate classes(QStringLiteral("RTRC"), {QStringLiteral("RIGA")},
                           {QStringLiteral("STATUS"), QStringLiteral("DESSHS"), QStringLiteral("LIMIT1"),
                            QStringLiteral("LIMIT2")});
    WalkRows(run,
             QStringLiteral("SELECT RTRC.RIGA AS RIGA, SHCODET.DESSHS AS CLASSDES, SHCODET.LIMIT1 AS CLASSLIMIT1, "
                            "SHCODET.LIMIT2 AS CLASSLIMIT2 FROM RTRC LEFT JOIN SHCODET ON (SHCODET.CODSHS = RTRC.RIGA) "
                            "WHERE RTRC.SERIALNUMBER IS NULL ORDER BY RTRC.RIGA"),
             [&](Recordset& row) {
                 classes.add({basic::Variant(LongOr(row, QStringLiteral("RIGA")))},
                             {basic::Variant(int32_t(0)), basic::Variant(TextOr(row, QStringLiteral("CLASSDES"))),
                              basic::Variant(LongOr(row, QStringLiteral("CLASSLIMIT1"))),
                              basic::Variant(LongOr(row, QStringLiteral("CLASSLIMIT2")))});
             });
    run.step([&] { classes.flush(); });
}

}  // namespace

void UpgradeTo31005(UpgradeRun& run)
{
    const SecureDeleteFast freed(DbConnection());  // batch and sale tables only
    ConnectionEach(run,
                   {QStringLiteral("ALTER TABLE RTRC ADD COLUMN STATUS INTEGER"),
                    QStringLiteral("ALTER TABLE RTRC ADD COLUMN SERIALNUMBER LONG"),
                    QStringLiteral("ALTER TABLE RTRC ADD COLUMN DESSHS TEXT(100)"),
                    QStringLiteral("ALTER TABLE RTRC ADD COLUMN LIMIT1 LONG"),
                    QStringLiteral("ALTER TABLE RTRC ADD COLUMN LIMIT2 LONG"),
                    QStringLiteral("ALTER TABLE RTRC ADD COLUMN CHECKSUM TEXT(4)"),
                    QStringLiteral("ALTER TABLE RTRC DROP COLUMN FLGNEW"),
                    QStringLiteral("ALTER TABLE RTRC ALTER COLUMN IDKEY TEXT(100)")});
    statusFromClasses(run);
    ConnectionEach(run,
                   {QStringLiteral("ALTER TABLE SHORTCODE ADD COLUMN CHECKSUM TEXT(4)"),
                    QStringLiteral("ALTER TABLE SHORTCODE ADD COLUMN SERIALNUMBER LONG")});
    QStringList changes;
    // The work column goes only when the numbering ended; after a failure it stays.
    if (run.step(InitRTRC_SerialNumber))
        changes << QStringLiteral("ALTER TABLE SHORTCODE DROP COLUMN CHECKSUM");
    InitRTRC_Checksum();
    // One list, so the changes to SHORTCODE cost one rebuild of it.
    changes += Numbered(QStringLiteral("ALTER TABLE SHORTCODE DROP COLUMN COL%1"), 1, 10);
    changes += Numbered(QStringLiteral("ALTER TABLE SHORTCODE DROP COLUMN TST%1"), 1, 10);
    for (const char* column : {"LIMIT1", "LIMIT2", "DATA_CARICO", "INSMAN", "PQCCOL"})
        changes.append(QStringLiteral("ALTER TABLE SHORTCODE DROP COLUMN ") + QLatin1String(column));
    changes << QStringLiteral("ALTER TABLE SHORTCODE ADD COLUMN REPARTOSCO LONG")
            << QStringLiteral("ALTER TABLE SHORTCODE ALTER COLUMN DESSHORT TEXT(100)")
            << QStringLiteral("ALTER TABLE SHORTCODE ALTER COLUMN IDKEY TEXT(100)")
            << QStringLiteral("ALTER TABLE SCONTRINO ADD COLUMN REPARTOSCO LONG")
            << QStringLiteral("UPDATE SHORTCODE SET REPARTOSCO = 0 WHERE REPARTOSCO IS NULL")
            << QStringLiteral("UPDATE SCONTRINO SET REPARTOSCO = 0 WHERE REPARTOSCO IS NULL")
            << QStringLiteral("ALTER TABLE RPSHS ALTER COLUMN IDKEY TEXT(100)");
    ConnectionEach(run, changes);
    run.storeVersion(31005);
}

}  // namespace talvero::db::upgrade
