/*
 * Turns lot and weighing values into the SQL writes on RTRC and RTRC_REG. OpenLotRow numbers a row
 * and passes it to InsertLotRow, while the INSERT text of a weighing and its direct execution come
 * from one row builder, so both carry the same columns. The functions open no transaction of their
 * own: a caller whose closing, opening and weighing must stand or fall together wraps the calls in
 * one.
 */
#include "lots/LotRowWrites.h"

#include "db/Sql.h"
#include "lots/LotNumbering.h"
#include "lots/LotWeights.h"
#include "platform/basic/Conversions.h"

namespace talvero::lots {

void CloseOpenLots(double department, double group, qint64 riga, const QDate& day)
{
    // Written with their values bound, as composing them and reading their literals back would
    // bind them: an import closes lots line after line, and the statement is prepared once. One
    // UPDATE, not one for the validity and another for the rest: each writes the whole row again
    // and enters its triggers.
    thread_local std::pair<QDate, basic::Variant> today;  // the day's stored text, made once a day
    // A default QDate is invalid and differs from a real day, so the first call on a thread fills
    // the cache; a call with another day replaces it.
    if (today.first != day)
        today = {day, db::BoundDate(SqlDay(day)).value()};
    const basic::Variant code{int64_t(riga)}, closed{int32_t(10)};
    const basic::Variant rep = db::BoundNumber(department), gm = db::BoundNumber(group);
    static const QString close = QStringLiteral(
        "UPDATE RTRC SET DATA_VALID = CASE WHEN DATA_VALID IS NULL OR DATA_VALID > ? THEN ? ELSE DATA_VALID END, "
        "DATA_REPAC = ?, STATUS = ? WHERE RIGA = ? AND STATUS < ? AND CODREP = ? AND CODGM = ?");
    // The values follow the question marks in order: the day three times, the new STATUS 10, the
    // short code, 10 again as the upper bound of the open states, then the place. A validity that
    // would end in five days is pulled back to the day; one that ended last week keeps its date.
    db::Execute(close, {today.second, today.second, today.second, closed, code, closed, rep, gm});
}

void InsertLotRow(const LotRow& row)
{
    const int textWidth = row.cutToColumns ? kColumnTextWidth : -1;
    // The count includes both optional dates: 3 * 30 + 22 = 112 columns with them, 110 when
    // neither is set.
    db::SqlRow insert(QStringLiteral("RTRC"), 3 * LotRow::kColumns + 22);  // the lot columns and 22 others
    insert.number(QStringLiteral("RIGA"), row.riga);
    for (int n = 1; n <= LotRow::kColumns; ++n) {
        const LotRow::Column& column = row.columns[size_t(n - 1)];
        insert.text(LotRow::textColumn(n), column.text, textWidth)
            .text(LotRow::codeColumn(n), column.code)
            .text(LotRow::secondCodeColumn(n), column.secondCode);
    }
    insert.number(QStringLiteral("FLAG"), 1)
        .number(QStringLiteral("KEYCOL"), 0)
        .text(QStringLiteral("NORM"), row.norm)
        .text(QStringLiteral("MACI"), row.maci)
        .text(QStringLiteral("DESSHS"), row.description, textWidth)
        .date(QStringLiteral("DATA_CARICO"), row.loadingDay)
        .number(QStringLiteral("PERSFRIDO"), row.waste)
        .number(QStringLiteral("PQCCOL"), row.pqcCol);
    // An empty optional leaves its column out of the INSERT altogether, which differs from writing
    // a blank date.
    if (row.validUntil)
        insert.date(QStringLiteral("DATA_VALID"), *row.validUntil);
    if (row.repackBy)
        insert.date(QStringLiteral("DATA_REPAC"), *row.repackBy);
    insert.number(QStringLiteral("CLOSE_LOT"), row.closeLot)
        .number(QStringLiteral("CODREP"), row.department)
        .number(QStringLiteral("CODGM"), row.group)
        .number(QStringLiteral("FLGUPD"), 0)
        .text(QStringLiteral("IDKEY"), row.idKey, row.cutToColumns ? kIdKeyWidth : -1)
        .number(QStringLiteral("REFCOL"), row.refCol)
        .number(QStringLiteral("INSMAN"), row.manual ? 1 : 0)
        .number(QStringLiteral("STATUS"), 0)
        .number(QStringLiteral("SERIALNUMBER"), row.serialNumber)
        .text(QStringLiteral("CHECKSUM"), row.checksum)
        .number(QStringLiteral("LIMIT1"), 0);
    db::InsertRow(insert);
}

qint64 OpenLotRow(LotRow& row)
{
    // The number goes into the caller's row before the insert, so the caller can put the same
    // serial on the weighing that follows. It stays there if the insert raises.
    row.serialNumber = basic::CLng(basic::Variant(basic::Val(basic::Variant(GetNextRTRCSerialNumber()))));
    InsertLotRow(row);
    return row.serialNumber;
}

namespace {

db::SqlRow weighingRow(const LotWeighing& w)
{
    db::SqlRow insert(QStringLiteral("RTRC_REG"));
    insert.number(QStringLiteral("SERIALNUMBER"), w.serialNumber)
        .number(QStringLiteral("CODREP"), w.department)
        .number(QStringLiteral("CODGM"), w.group)
        .number(QStringLiteral("RIGA"), w.riga)
        .text(QStringLiteral("IDKEY"), w.idKey, w.cutKey ? kIdKeyWidth : -1)
        .number(QStringLiteral("PQCCOL"), w.pqcCol)
        .number(QStringLiteral("TIPOPESO"), w.kind)
        .text(QStringLiteral("DESCR"), w.description, kDescrWidth)
        .date(QStringLiteral("DATAOP"), w.day)
        .number(QStringLiteral("PESOET"), w.label)
        .number(QStringLiteral("PESORL"), w.measured)
        .number(QStringLiteral("PESOKB"), w.typed)
        .number(QStringLiteral("LORDO"), w.gross)
        .number(QStringLiteral("PERSFRIDO"), w.waste)
        .number(QStringLiteral("PESOCL"), w.net);
    // Present but empty still names the column; only a missing alibi leaves it out.
    if (w.alibi)
        insert.text(QStringLiteral("ALIBI"), *w.alibi, kAlibiWidth);
    return insert;
}

}  // namespace

QString WeighingRowInsert(const LotWeighing& weighing) { return weighingRow(weighing).insert(); }

void RegisterWeight(const LotWeighing& weighing) { db::InsertRow(weighingRow(weighing)); }

}  // namespace talvero::lots
