/*
 * Sets up the weighing register and fills it from the batch rows. CreateWeighingRegister makes the
 * table and two views that total weights per serial number; CopyBatchWeights then walks the
 * batches, has RegisterRow turn each into an insert and passes that through a window to the
 * database. The table must exist before the copy, and as it has no unique key, a second copy into
 * the same table would add the rows again.
 */
#include "upgrade/ladder/WeighingRegister.h"

#include "common/Weighing.h"
#include "db/WindowedInsert.h"
#include "upgrade/UpgradeRun.h"
#include "upgrade/ladder/LadderSql.h"
#include "common/RowValues.h"
#include "upgrade/ladder/TraceCorrections.h"
#include "platform/basic/Conversions.h"

namespace talvero::db::upgrade {

using namespace ladder;
using namespace common;

namespace {

// Counts by summing 1 for each row of the kind and 0 for the others: kind 2 with NUMRL gives ",
// SUM(IIF(TIPOPESO = 2, 1, 0)) AS NUMRL". The leading comma needs a column before it.
QString countOfKind(int kind, const char* name)
{
    return QStringLiteral(", SUM(IIF(TIPOPESO = %1, 1, 0)) AS %2").arg(QString::number(kind), QLatin1String(name));
}

}  // namespace

void CreateWeighingRegister(UpgradeRun& run)
{
    run.command(QStringLiteral("DROP TABLE RTRC_REG"));
    run.command(QStringLiteral("CREATE TABLE RTRC_REG (") + QStringLiteral("  SERIALNUMBER LONG")
                + QStringLiteral(", CODREP INTEGER") + QStringLiteral(", CODGM INTEGER")
                + QStringLiteral(", RIGA INTEGER") + QStringLiteral(", IDKEY TEXT(100)")
                + QStringLiteral(", PQCCOL INTEGER") + QStringLiteral(", TIPOPESO INTEGER")
                + QStringLiteral(", DESCR TEXT(30)") + QStringLiteral(", DATAOP DATETIME")
                + QStringLiteral(", PESOET LONG") + QStringLiteral(", PESORL LONG") + QStringLiteral(", PESOKB LONG")
                + QStringLiteral(", LORDO LONG") + QStringLiteral(", PERSFRIDO SINGLE")
                + QStringLiteral(", PESOCL LONG") + QStringLiteral(", ALIBI TEXT(20)") + QStringLiteral(");"));
    run.command(QStringLiteral("DROP TABLE RTRC_REG_IN_VIEW"));
    // One row per serial number. Register rows with TIPOPESO 100 or more, or NULL, stay out of the
    // counts, weights and dates alike, and a serial number with no other rows is absent from the
    // view.
    run.command(QStringLiteral("CREATE VIEW RTRC_REG_IN_VIEW ") + QStringLiteral(" AS SELECT")
                + QStringLiteral("  SERIALNUMBER") + QStringLiteral(", COUNT(*) AS NUMREC") + countOfKind(1, "NUMET")
                + countOfKind(2, "NUMRL") + countOfKind(3, "NUMKB") + QStringLiteral(", SUM(PESOET) AS PESOET0")
                + QStringLiteral(", SUM(PESORL) AS PESORL0") + QStringLiteral(", SUM(PESOKB) AS PESOKB0")
                + QStringLiteral(", SUM(LORDO)  AS LORDO0") + QStringLiteral(", SUM(PESOCL) AS PESOCL0")
                + QStringLiteral(", MIN(DATAOP) AS DATAOP0") + QStringLiteral(", MAX(DATAOP) AS DATAOP1")
                + QStringLiteral(" FROM RTRC_REG ") + QStringLiteral(" WHERE TIPOPESO < ") + QStringLiteral("100")
                + QStringLiteral(" GROUP BY SERIALNUMBER;"));
    run.command(QStringLiteral("DROP TABLE SHORTCODE_TOT_VIEW"));
    run.command(QStringLiteral("CREATE VIEW SHORTCODE_TOT_VIEW ") + QStringLiteral(" AS SELECT")
                + QStringLiteral("  SERIALNUMBER") + QStringLiteral(", COUNT(*) AS NUMREC")
                + QStringLiteral(", SUM(TOTALEPESO) AS PESOCL0") + QStringLiteral(" FROM SHORTCODE ")
                + QStringLiteral(" WHERE TIPOTRAN < ") + QStringLiteral("100")
                + QStringLiteral(" GROUP BY SERIALNUMBER;"));
}

// The columns of a batch row that RegisterRowInsert reads.
const QStringList kRegisterColumns{QStringLiteral("INSMAN"),    QStringLiteral("DATA_CARICO"), QStringLiteral("PESOET"),
                                   QStringLiteral("PESORL"),    QStringLiteral("PESOKB"),      QStringLiteral("PERSFRIDO"),
                                   QStringLiteral("ALIBI"),     QStringLiteral("SERIALNUMBER"), QStringLiteral("RIGA"),
                                   QStringLiteral("IDKEY"),     QStringLiteral("PQCCOL")};

// The batch must carry the columns of kRegisterColumns; a column newly read here has to join that
// list, or the walk in CopyBatchWeights will not ask for it.
SqlRow RegisterRow(const Recordset& batch)
{
    // A batch without INSMAN counts as a hand entry.
    const QString manual = TextOr(batch, QStringLiteral("INSMAN"), QStringLiteral("1"));
    const QString loaded = DayFirstDate(batch.field(QStringLiteral("DATA_CARICO")), QStringLiteral("01/01/2000"));
    double label = NumberOr(batch, QStringLiteral("PESOET"));
    const double measured = NumberOr(batch, QStringLiteral("PESORL"));
    double keyboard = NumberOr(batch, QStringLiteral("PESOKB"));
    const double waste = NumberOr(batch, QStringLiteral("PERSFRIDO"));
    const QString alibi = TextOr(batch, QStringLiteral("ALIBI"));
    // With INSMAN "1", PESOET 1200 and PESOKB 0 the register gets PESOKB 1200 and PESOET 0.
    if (manual == QLatin1String("1") && keyboard == 0) {
        // A hand entry kept its typed weight as the label weight.
        keyboard = label;
        label = 0;
    } else if (measured > 0 && measured == label) {
        // A measured weight repeated as the label weight would stand twice: 850 in both leaves
        // PESORL 850 and PESOET 0.
        label = 0;
    }
    // The whole numbers serve the choice of weight and kind, while the PESOET, PESORL and PESOKB
    // columns take the values unconverted. They are formed after the shuffle above, so both
    // choices see the corrected weights.
    const int32_t labelWeight = basic::CLng(basic::Variant(label));
    const int32_t measuredWeight = basic::CLng(basic::Variant(measured));
    const int32_t keyboardWeight = basic::CLng(basic::Variant(keyboard));
    const int32_t gross = common::ScegliPeso(measuredWeight, keyboardWeight, labelWeight);
    const int32_t kind = common::GetTipoPeso(measuredWeight, keyboardWeight, labelWeight, manual);
    // Waste is worked in only when there is both a waste figure and a weight; with gross 1500 and
    // waste 0 the net is 1500.
    const QString net = waste != 0 && gross != 0 ? common::CalcPesoNetto(QString::number(gross), SqlNumber(waste))
                                                 : QString::number(gross);
    SqlRow insert(QStringLiteral("RTRC_REG"));
    insert.number(QStringLiteral("SERIALNUMBER"), LongOr(batch, QStringLiteral("SERIALNUMBER")))
        .number(QStringLiteral("CODREP"), 0)
        .number(QStringLiteral("CODGM"), 0)
        .number(QStringLiteral("RIGA"), LongOr(batch, QStringLiteral("RIGA")))
        .text(QStringLiteral("IDKEY"), TextOr(batch, QStringLiteral("IDKEY")))
        .number(QStringLiteral("PQCCOL"), LongOr(batch, QStringLiteral("PQCCOL")))
        .number(QStringLiteral("TIPOPESO"), kind)
        .text(QStringLiteral("DESCR"), common::GetDesTipoPeso(kind))
        .date(QStringLiteral("DATAOP"), ConvertiData(loaded))
        .number(QStringLiteral("PESOET"), label)
        .number(QStringLiteral("PESORL"), measured)
        .number(QStringLiteral("PESOKB"), keyboard)
        .number(QStringLiteral("LORDO"), gross)
        .number(QStringLiteral("PERSFRIDO"), waste)
        .number(QStringLiteral("PESOCL"), basic::Val(basic::Variant(net)));
    // Left out of the insert when empty, so ALIBI is then NULL, as the table gives it no default.
    if (!alibi.isEmpty())
        insert.text(QStringLiteral("ALIBI"), alibi);
    return insert;
}

void CopyBatchWeights(UpgradeRun& run)
{
    run.step([&] {
        // A row whose work fails is passed over, as every walk of the upgrade does; the rows
        // before an error that ends the walk are kept, as they were written.
        WindowedInsert window([&](const SqlRow& row) { run.step([&] { InsertRow(row); }); });
        // The rowid settles the order of batches that share a serial number, so it does not depend
        // on how the engine finds them.
        WalkByRowid(QStringLiteral("SELECT rowid FROM RTRC WHERE RIGA > 0 ORDER BY SERIALNUMBER, rowid"),
                    QStringLiteral("RTRC"), kRegisterColumns, [&](const Recordset& batch, qint64) {
                        run.step([&] {
                            if (LongOr(batch, QStringLiteral("RIGA")) > 0)
                                window.add(RegisterRow(batch));
                        });
                    });
        // Writes the rows still waiting in the window, so it has to follow the walk.
        window.flush();
    });
}

}  // namespace talvero::db::upgrade
