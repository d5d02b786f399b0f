// Ladder step to 40000: batch keys, the weighing register built from the batch weights, the
// 32-bit checksums, and the traceability level moved up by one.
#include "common/IniAccess.h"
#include "db/ConnectionSetting.h"
#include "db/Database.h"
#include "upgrade/LadderSteps.h"
#include "upgrade/UpgradeRun.h"
#include "upgrade/ladder/Checksums.h"
#include "lots/TraceLookups.h"
#include "upgrade/ladder/LadderSql.h"
#include "upgrade/ladder/TraceCorrections.h"
#include "upgrade/ladder/WeighingRegister.h"
#include "platform/files/ProgramFolder.h"
#include "state/Setup.h"

namespace talvero::db::upgrade {

using namespace ladder;

namespace {

constexpr int kOpenBelow = 6;  // batches with a lower STATUS are open

// Copies the text of batch column n into IDKEY (and n into REFCOL) of open batches without a key.
QString keyStatement(int n)
{
    const QString c = QString::number(n);
    return QStringLiteral("UPDATE RTRC SET IDKEY = RIGA") + c + QStringLiteral(", REFCOL = ") + c
        + QStringLiteral(" WHERE (IDKEY IS NULL OR IDKEY = '')") + QStringLiteral("   AND (RIGA") + c
        + QStringLiteral(" IS NOT NULL") + QStringLiteral("   AND RIGA") + c + QStringLiteral(" <> '' AND RIGA") + c
        + QStringLiteral(" <> ' ')") + QStringLiteral("   AND STATUS < ") + QString::number(kOpenBelow)
        + QStringLiteral("   AND RIGA > 0 ");
}

// Stores n in REFCOL of open batches whose key already is the text of column n.
QString markStatement(int n)
{
    const QString c = QString::number(n);
    return QStringLiteral("UPDATE RTRC SET REFCOL = ") + c + QStringLiteral(" WHERE REFCOL IS  NULL AND  RIGA") + c
        + QStringLiteral(" IS NOT NULL") + QStringLiteral("   AND RIGA") + c + QStringLiteral(" = IDKEY")
        + QStringLiteral("   AND RIGA") + c + QStringLiteral(" <> '' AND RIGA") + c + QStringLiteral(" <> ' '")
        + QStringLiteral("   AND STATUS < ") + QString::number(kOpenBelow) + QStringLiteral("  AND RIGA > 0");
}

// Open batches that no batch code column numbers take column 0, and their row number as key
// where they have no key of their own: the statements, and the same as terms of one pass (each
// reads the row as it was, as the key's statement reads it before the column's).
QStringList unnumberedKeyStatements()
{
    const QString open =
        QStringLiteral(" AND STATUS < ") + QString::number(kOpenBelow) + QStringLiteral("  AND RIGA > 0");
    return {QStringLiteral("UPDATE RTRC SET IDKEY = RIGA WHERE REFCOL IS NULL AND (IDKEY IS NULL OR IDKEY = '')") + open,
            QStringLiteral("UPDATE RTRC SET REFCOL = 0 WHERE REFCOL IS NULL") + open};
}
QString unnumberedKeyTerms()
{
    return QStringLiteral("IDKEY = IIF(REFCOL IS NULL AND (IDKEY IS NULL OR IDKEY = '') AND STATUS < %1 AND RIGA > 0, "
                          "RIGA, IDKEY), REFCOL = IIF(REFCOL IS NULL AND STATUS < %1 AND RIGA > 0, 0, REFCOL)")
        .arg(kOpenBelow);
}

// Whether a batch code column (the heading row's or the configured one) gives the keys.
bool keysFromAColumn() { return settings::setup().RigaCodiceLotto > 0 || lots::GetColonnaLotto() > 0; }

// `unnumberedDone`: the keys of the batches without a column went already in a pass.
void assignBatchKeys(UpgradeRun& run, bool unnumberedDone)
{
    const int configured = settings::setup().RigaCodiceLotto;
    if (const int column = lots::GetColonnaLotto(); column > 0)
        run.connection(keyStatement(column));
    if (configured > 0)
        run.connection(keyStatement(configured));
    if (const int column = lots::GetColonnaLotto(); column > 0)
        run.connection(markStatement(column));
    if (configured > 0) {
        run.connection(markStatement(configured));
        return;
    }
    if (!unnumberedDone)
        for (const QString& sql : unnumberedKeyStatements())
            run.connection(sql);
}

int16_t nextTraceLevel(int16_t level) { return level == 0 ? 1 : level == 1 ? 2 : 0; }

}  // namespace

void UpgradeTo40000(UpgradeRun& run)
{
    const SecureDeleteFast freed(DbConnection());  // batch and sale tables only
    run.step(AggiornaDataCarico);
    ConnectionEach(run,
                   {QStringLiteral("ALTER TABLE RTRC DROP COLUMN LIMIT2"),
                    QStringLiteral("ALTER TABLE RTRC ALTER COLUMN DATA_CARICO DATETIME"),
                    QStringLiteral("ALTER TABLE RTRC ALTER COLUMN CHECKSUM TEXT(8)"),
                    QStringLiteral("ALTER TABLE RTRC ADD COLUMN CODREP INTEGER"),
                    QStringLiteral("ALTER TABLE RTRC ADD COLUMN CODGM INTEGER"),
                    QStringLiteral("ALTER TABLE RTRC ADD COLUMN FLGUPD INTEGER"),
                    QStringLiteral("ALTER TABLE RTRC ADD COLUMN PESOKB LONG"),
                    QStringLiteral("ALTER TABLE RTRC ADD COLUMN DATA_VALID DATETIME"),
                    QStringLiteral("ALTER TABLE RTRC ADD COLUMN DATA_REPAC DATETIME"),
                    QStringLiteral("ALTER TABLE RTRC ADD COLUMN CLOSE_LOT INTEGER"),
                    // after the batch columns, so RTRC is rebuilt once
                    QStringLiteral("ALTER TABLE SHORTCODE ADD COLUMN FLGELAB INTEGER"),
                    QStringLiteral("ALTER TABLE SHORTCODE ADD COLUMN FLGEXP INTEGER"),
                    QStringLiteral("ALTER TABLE SCONTRINO ADD COLUMN FLGEXP INTEGER")});
    // Each pass over the batches rewrites every row: the defaults go in one. Neither set of
    // defaults is read or written by the batch keys, so where both can go as one pass it runs
    // before the keys, with the keys of the batches no column numbers when nothing else comes
    // before those; otherwise each goes in its place, the keys between the two sets, as the
    // statements were written (a change log notes them in that order).
    const QString open = QString::number(kOpenBelow);
    const QString defaults = QStringLiteral(
        "PESOKB = IIF(PESOKB IS NULL, 0, PESOKB), PQCCOL = IIF(PQCCOL IS NULL, 0, PQCCOL), "
        "INSMAN = IIF(INSMAN IS NULL, 1, INSMAN), KEYCOL = IIF(KEYCOL IS NULL, 0, KEYCOL), "
        "CLOSE_LOT = IIF(CLOSE_LOT IS NULL, 0, CLOSE_LOT)");
    const QString flags =
        QStringLiteral("CODREP = 0, CODGM = 0, FLGUPD = 0, LIMIT1 = 0, FLAG = IIF((FLAG = 0 OR FLAG IS NULL) AND STATUS < %1, 1, FLAG)")
            .arg(open);
    const QString update = QStringLiteral("UPDATE RTRC SET ");
    const bool unnumbered = !keysFromAColumn();
    const bool together = OnePass(run, QStringLiteral("RTRC"),
                                  update + defaults + QStringLiteral(", ") + flags
                                      + (unnumbered ? QStringLiteral(", ") + unnumberedKeyTerms() : QString()));
    if (!together)
        WholeNumbersInOnePass(run, QStringLiteral("RTRC"), update + defaults,
                              {QStringLiteral("UPDATE RTRC SET PESOKB = 0 WHERE PESOKB IS NULL "),
                               QStringLiteral("UPDATE RTRC SET PQCCOL = 0 WHERE PQCCOL IS NULL "),
                               QStringLiteral("UPDATE RTRC SET INSMAN = 1 WHERE INSMAN IS NULL "),
                               QStringLiteral("UPDATE RTRC SET KEYCOL = 0 WHERE KEYCOL IS NULL "),
                               QStringLiteral("UPDATE RTRC SET CLOSE_LOT = 0 WHERE CLOSE_LOT IS NULL ")});
    assignBatchKeys(run, together && unnumbered);
    if (!together)
        WholeNumbersInOnePass(run, QStringLiteral("RTRC"), update + flags,
                              {QStringLiteral("UPDATE RTRC SET CODREP = 0, CODGM = 0, FLGUPD = 0, LIMIT1 = 0"),
                               QStringLiteral("UPDATE RTRC SET FLAG = 1 WHERE (FLAG = 0 OR FLAG IS NULL) AND STATUS < ") + open});
    ConnectionEach(run, {QStringLiteral("UPDATE SHORTCODE SET FLGELAB = 0, FLGEXP = 0"),
                         QStringLiteral("UPDATE SCONTRINO SET FLGEXP = 0")});
    UpdateRTRC_Checksum32(true);
    CreateWeighingRegister(run);
    CopyBatchWeights(run);
    QStringList drops;
    for (const char* column : {"PESOET", "PESORL", "PESOKB", "PESOCL", "ALIBI"})
        drops.append(QStringLiteral("ALTER TABLE RTRC DROP COLUMN ") + QLatin1String(column));
    drops.append(QStringLiteral("DELETE FROM TABELLEDB WHERE NOMETABELLA = 'DatiEtic'"));
    for (const char* table : {"DATIETIC", "DATIETIC1", "TESTOSCO_OLD", "SHCODET"})
        drops.append(QStringLiteral("DROP TABLE ") + QLatin1String(table));
    ConnectionEach(run, drops);
    run.storeVersion(40000);
    // The weights are gone once the register holds them: the ladder commits both with the
    // version or neither, so a second run never rebuilds the register from dropped weights. The
    // correction of the heading rows belongs to the same change.
    run.step(CorrezioneNormRiga0);
}

void RemapTraceLevel(UpgradeRun&)
{
    settings::Setup& setup = settings::setup();
    setup.LivelloTracciabilita = nextTraceLevel(setup.LivelloTracciabilita);
    common::WriteIni(QStringLiteral("Setup"), QStringLiteral("LivelloTracciabilita"),
                     QString::number(setup.LivelloTracciabilita), files::ProgramFile(QStringLiteral("TALVERO.INI")));
}

}  // namespace talvero::db::upgrade
