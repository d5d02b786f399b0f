#include "upgrade/ladder/WeighingRegister.h"

#include "common/Weighing.h"
#include "upgrade/UpgradeRun.h"
#include "upgrade/ladder/LadderSql.h"
#include "common/RowValues.h"
#include "upgrade/ladder/TraceCorrections.h"
#include "platform/basic/Conversions.h"

#include <optional>
#include <vector>

namespace talvero::db::upgrade {

using namespace ladder;
using namespace common;

namespace {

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

SqlRow RegisterRow(const Recordset& batch)
{
    const QString manual = TextOr(batch, QStringLiteral("INSMAN"), QStringLiteral("1"));
    const QString loaded = DayFirstDate(batch.field(QStringLiteral("DATA_CARICO")), QStringLiteral("01/01/2000"));
    double label = NumberOr(batch, QStringLiteral("PESOET"));
    const double measured = NumberOr(batch, QStringLiteral("PESORL"));
    double keyboard = NumberOr(batch, QStringLiteral("PESOKB"));
    const double waste = NumberOr(batch, QStringLiteral("PERSFRIDO"));
    const QString alibi = TextOr(batch, QStringLiteral("ALIBI"));
    if (manual == QLatin1String("1") && keyboard == 0) {
        // A hand entry kept its typed weight as the label weight.
        keyboard = label;
        label = 0;
    } else if (measured > 0 && measured == label) {
        label = 0;
    }
    const int32_t labelWeight = basic::CLng(basic::Variant(label));
    const int32_t measuredWeight = basic::CLng(basic::Variant(measured));
    const int32_t keyboardWeight = basic::CLng(basic::Variant(keyboard));
    const int32_t gross = common::ScegliPeso(measuredWeight, keyboardWeight, labelWeight);
    const int32_t kind = common::GetTipoPeso(measuredWeight, keyboardWeight, labelWeight, manual);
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
    if (!alibi.isEmpty())
        insert.text(QStringLiteral("ALIBI"), alibi);
    return insert;
}

namespace {

// Register rows written a window at a time: one INSERT of many rows of the same columns in place
// of one a row, each statement costing as much again as the row it writes. A window the database
// refuses goes again a row at a time, each under the run's error rule, so that a row that fails
// is left out as it would be alone; the rows keep their order either way.
class RegisterWindow final {
public:
    explicit RegisterWindow(UpgradeRun& run) : run_(run) {}

    void add(SqlRow row)
    {
        std::optional<BoundStatement> bound = row.boundInsert();
        if (!bound || bound->sql != sql_)
            flush();
        if (!bound) {
            InsertRow(row);  // the text form, alone
            return;
        }
        sql_ = bound->sql;
        width_ = bound->values.size();
        values_ += bound->values;
        rows_.push_back(std::move(row));
        if (rows_.size() == kRows)
            flush();
    }
    void flush()
    {
        if (rows_.empty())
            return;
        bool written = false;
        if (rows_.size() > 1) {
            const QString one = QStringLiteral("(?") + QStringLiteral(",?").repeated(width_ - 1) + QLatin1Char(')');
            try {
                Execute(sql_ + (QLatin1Char(',') + one).repeated(qsizetype(rows_.size()) - 1), values_);
                written = true;
            } catch (const basic::BasicError&) {
                // Some row of the window refused: each goes alone below.
            }
        }
        if (!written)
            for (const SqlRow& row : rows_)
                run_.step([&] { InsertRow(row); });
        rows_.clear();
        values_.clear();
    }

private:
    static constexpr size_t kRows = 100;
    UpgradeRun& run_;
    QString sql_;
    qsizetype width_ = 0;
    QList<basic::Variant> values_;
    std::vector<SqlRow> rows_;
};

}  // namespace

void CopyBatchWeights(UpgradeRun& run)
{
    run.step([&] {
        RegisterWindow window(run);
        try {
            WalkByRowid(QStringLiteral("SELECT rowid FROM RTRC WHERE RIGA > 0 ORDER BY SERIALNUMBER, rowid"),
                        QStringLiteral("RTRC"), kRegisterColumns, [&](const Recordset& batch, qint64) {
                            // A row whose work fails is passed over, as every walk of the upgrade does.
                            run.step([&] {
                                if (LongOr(batch, QStringLiteral("RIGA")) > 0)
                                    window.add(RegisterRow(batch));
                            });
                        });
        } catch (...) {
            window.flush();  // the rows before the error that ends the walk are kept, as they were written
            throw;
        }
        window.flush();
    });
}

}  // namespace talvero::db::upgrade
