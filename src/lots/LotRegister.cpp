/*
 * Writes weighings to RTRC_REG, marks their lot in RTRC, and fills the totals and print values of
 * a LotEntry. AddPesoRTRC wraps RegisterWeighing, which builds the lot's update and, for a net
 * weight above zero, the insert from WeighingInsert, and runs them in one transaction.
 * LoadTotaleREG sums the register back into the entry and its print copy; the write does not call
 * it, so fresh totals need a call afterwards. The remaining functions prepare special columns,
 * print values and key states from the entry, the settings and today's date.
 */
#include "lots/LotRegister.h"

#include "common/SettingDerived.h"
#include "common/Weighing.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/clock/Clock.h"
#include "state/Setup.h"
#include "lots/LotDuplicates.h"
#include "lots/LotRowWrites.h"
#include "lots/LotWeights.h"

namespace talvero::lots {

namespace {

QString totalOrZero(const db::Recordset& rs, const QString& field)
{
    const basic::Variant v = rs.field(field);
    return v.isNull() ? QStringLiteral("0") : basic::CStr(v);
}

void zeroTotals(LotEntry& entry)
{
    entry.labelTotal = entry.measuredTotal = entry.typedTotal = entry.netTotal = QStringLiteral("0");
}

void copyTotals(LotEntry& entry)
{
    // The names pair up as in the register's columns: ET with the label weight, KB with the typed
    // one, RL with the measured one and CL with the net.
    entry.print.PESOET0 = entry.labelTotal;
    entry.print.PESOKB0 = entry.typedTotal;
    entry.print.PESORL0 = entry.measuredTotal;
    entry.print.PesoCL0 = entry.netTotal;
}

// The entry's department or group as a statement writes it; error 13 when it is no number.
double placeValue(const QString& text) { return db::NumberText(text).toDouble(); }

// The special code of a column: 99, then 98, then 96; 0 for none.
int specialCode(const LotColumn& column)
{
    const long code = long(basic::Val(basic::Variant(column.code)));
    const long bcode = long(basic::Val(basic::Variant(column.bcode)));
    // The order decides when the two codes differ: code 96 with bcode 99 gives 99.
    for (long special : {99L, 98L, 96L}) {
        if (code == special || bcode == special)
            return int(special);
    }
    return 0;
}

}  // namespace

QString WeighingInsert(const LotEntry& entry, const LotRowKey& row, bool manual)
{
    const int32_t measured = Grams(entry.measuredWeight());
    const int32_t typed = Grams(entry.typedWeight());
    const int32_t label = Grams(entry.labelWeight());
    // The kind decides which total the weighing counts in later: LoadTotaleREG adds the label
    // weight for kind 1, the measured one for 2 and the typed one for 3.
    const int32_t kind = common::GetTipoPeso(measured, typed, label, manual ? QStringLiteral("1") : QStringLiteral("0"));
    const LotWeighing weighing{.serialNumber = row.serialNumber,
                         .department = placeValue(entry.department),
                         .group = placeValue(entry.group),
                         .riga = row.riga,
                         .idKey = row.idKey,
                         .pqcCol = double(row.pqcCol),
                         .kind = kind,
                         .description = common::GetDesTipoPeso(kind),
                         .day = SqlDay(clock::Today()),
                         .label = double(label),
                         .measured = double(measured),
                         .typed = double(typed),
                         .gross = double(common::ScegliPeso(measured, typed, label)),
                         .waste = Percent(entry.waste()),
                         .net = double(Grams(entry.netWeight())),
                         .alibi = entry.alibi.isEmpty() ? std::nullopt : std::optional<QString>(entry.alibi),
                         .cutKey = true};
    return WeighingRowInsert(weighing);
}

void RegisterWeighing(const LotEntry& entry, const LotRowKey& row, bool manual)
{
    if (row.serialNumber == 0)  // a lot row without its serial number cannot take a weighing
        throw basic::BasicError(basic::err::InvalidUseOfNull, basic::errorDescription(basic::err::InvalidUseOfNull));
    const auto& s = settings::setup();
    // Judged in whole grams: a net weight that converts to 0 writes no register row, and the lot
    // only gets FLAG = 1.
    const bool weighed = Grams(entry.netWeight()) > 0;
    db::Sql set("%1");
    if (weighed) {
        const QDate today = clock::Today();
        // The second threshold counts on from the first: with 3 and 2 days, DATA_VALID is today
        // plus 3 and DATA_REPAC today plus 5. A first threshold of 0 or less clears both dates.
        const db::Sql dates = s.PrimaSogliaGiorni > 0
                                  ? db::Sql("DATA_VALID = %1, DATA_REPAC = %2")
                                        .date(SqlDay(today.addDays(s.PrimaSogliaGiorni)))
                                        .date(SqlDay(today.addDays(s.PrimaSogliaGiorni + s.SecondaSogliaGiorni)))
                                  : db::Sql("DATA_VALID = NULL, DATA_REPAC = NULL");
        // STATUS goes back to 0 whatever it was. INSMAN is only raised here: one manual weighing
        // marks the lot, and a later automatic one leaves the mark.
        set.part(db::Sql(", DATA_CARICO = %1, STATUS = 0, CLOSE_LOT = %2, PERSFRIDO = %3%4, %5")
                     .date(SqlDay(today))
                     .number(qint64(s.StampaChiusuraTrace))
                     .number(Percent(entry.waste()))
                     .part(db::Sql(manual ? ", INSMAN = 1" : ""))
                     .part(dates));
    } else {
        // The placeholder still has to be filled, so that the update reads SET FLAG = 1 with
        // nothing more before WHERE.
        set.part(db::Sql(""));
    }
    const QString update =
        db::Sql("UPDATE RTRC SET FLAG = 1%1 WHERE SERIALNUMBER = %2").part(set).number(qint64(row.serialNumber));
    // Built before the transaction opens, so a department or group that is no number raises its
    // error with nothing written.
    const QString insert = weighed ? WeighingInsert(entry, row, manual) : QString();
    db::Transaction transaction;
    db::Execute(update);
    if (weighed)
        db::Execute(insert);
    // Reached only when every statement ran, so the lot's new dates and its register row are
    // committed together.
    transaction.commit();
}

bool AddPesoRTRC(LotEntry& entry, const LotRowKey& row, bool manual)
{
    bool done = true;
    // Row 0 takes no weighing, yet the result is true, since nothing failed.
    if (row.riga > 0) {
        entry.serialNumber = row.serialNumber;
        try {
            RegisterWeighing(entry, row, manual);
        } catch (const basic::BasicError&) {
            // Every database error of the write, a busy database included, ends as false instead
            // of reaching the caller.
            done = false;
        }
    }
    // Cleared only after the insert has read it, and after a failure too, so the alibi of one
    // weighing does not go into the next.
    entry.alibi.clear();
    return done;
}

void LoadTotaleREG(LotEntry& entry, const QString& serialNumber, bool reset)
{
    entry.serialNumber = int32_t(basic::Val(basic::Variant(serialNumber)));
    // With reset and a serial number other than 0, the number stays in the entry and only the
    // totals go to zero.
    if (entry.serialNumber == 0 || reset) {
        zeroTotals(entry);
        copyTotals(entry);
        return;
    }
    try {
        // Each weight total takes only its own kind, while the net total adds all kinds below 100:
        // a label weighing of 500 and a measured one of 300 give 500 and 300, with both nets in
        // PESOCL0.
        db::Recordset rs = db::Select(
            db::Sql("SELECT COUNT(*) AS NUMREC, SUM(IIF(TIPOPESO = 1, PESOET, 0)) AS PESOET0, "
                    "SUM(IIF(TIPOPESO = 2, PESORL, 0)) AS PESORL0, SUM(IIF(TIPOPESO = 3, PESOKB, 0)) AS PESOKB0, "
                    "SUM(PESOCL) AS PESOCL0 FROM RTRC_REG WHERE TIPOPESO < 100 AND SERIALNUMBER = %1")
                .number(qint64(entry.serialNumber)));
        if (rs.eof()) {
            entry.print.NumRec = 0;
            zeroTotals(entry);
        } else {
            // An aggregate without GROUP BY returns a row even when no weighing matches: NUMREC is
            // then 0 and the sums are Null, which totalOrZero turns into "0".
            entry.print.NumRec = int16_t(basic::Val(rs.field(QStringLiteral("NUMREC"))));
            entry.labelTotal = totalOrZero(rs, QStringLiteral("PESOET0"));
            entry.typedTotal = totalOrZero(rs, QStringLiteral("PESOKB0"));
            entry.measuredTotal = totalOrZero(rs, QStringLiteral("PESORL0"));
            entry.netTotal = totalOrZero(rs, QStringLiteral("PESOCL0"));
        }
        copyTotals(entry);
    } catch (const basic::BasicError&) {
        // The totals keep what they showed.
    }
}

void LoadValueStampa(LotEntry& entry, int16_t riga)
{
    auto& p = entry.print;
    p.Riga = riga;
    p.Reparto = int16_t(basic::Val(basic::Variant(entry.department)));
    p.PESOET = entry.labelWeight();
    p.PESOKB = entry.typedWeight();
    p.PESORL = entry.measuredWeight();
    p.PERSFRIDO = entry.waste();
    p.PESOCL = entry.netWeight();
    // These are the totals as LoadTotaleREG last left them, so it has to run before this. NumRec
    // and Denominazione are not set here.
    copyTotals(entry);
}

void FillSpecialCols(LotEntry& entry, bool pqcLot)
{
    for (LotColumn& column : entry.columns) {
        if (basic::Trim(column.code).isEmpty() && basic::Trim(column.bcode).isEmpty())
            continue;
        if (!(pqcLot ? column.packaged : column.minced))
            continue;
        // Codes 99 and 96 overwrite whatever the column holds, while 98 fills only a blank one, so
        // a text already there survives. For 98, pqcText must have been loaded with LoadPQCText.
        switch (specialCode(column)) {
        case 99: column.text = entry.row; break;
        case 98:
            if (basic::Trim(column.text).isEmpty())
                column.text = entry.pqcText;
            break;
        case 96: column.text = clock::Today().toString(QStringLiteral("dd-MM-yyyy")); break;
        default: break;
        }
    }
}

bool LoadPQCText(LotEntry& entry)
{
    entry.pqcText = settings::setup().TestoDisciplinare;
    return true;
}

void SetKeyTrace(LotEntry& entry)
{
    // Insert and the other two keys exclude each other. A row text that reads as 0, such as a
    // blank one, leaves insert enabled even when IsPQC holds.
    const bool special = basic::Val(basic::Variant(entry.row)) != 0 && common::IsPQC();
    entry.insertEnabled = !special;
    entry.pqcEnabled = entry.otherEnabled = special;
}

}  // namespace talvero::lots
