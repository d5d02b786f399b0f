#include "lots/LotRowWrites.h"

#include "db/Database.h"
#include "db/RowStatements.h"
#include "db/Sql.h"
#include "lots/LotNumbering.h"
#include "lots/LotWeights.h"
#include "platform/basic/Conversions.h"

#include <array>
#include <cmath>

namespace talvero::lots {

void CloseOpenLots(double department, double group, qint64 riga, const QDate& day)
{
    // Written with their values bound, as composing them and reading their literals back would
    // bind them: an import closes lots line after line, and the statement is prepared once. One
    // UPDATE, not one for the validity and another for the rest: each writes the whole row again
    // and enters its triggers.
    thread_local std::pair<QDate, basic::Variant> today;  // the day's stored text, made once a day
    if (today.first != day)
        today = {day, db::BoundDate(SqlDay(day)).value()};
    const basic::Variant code{int64_t(riga)}, closed{int32_t(10)};
    const basic::Variant rep = db::BoundNumber(department), gm = db::BoundNumber(group);
    static const QString close = QStringLiteral(
        "UPDATE RTRC SET DATA_VALID = CASE WHEN DATA_VALID IS NULL OR DATA_VALID > ? THEN ? ELSE DATA_VALID END, "
        "DATA_REPAC = ?, STATUS = ? WHERE RIGA = ? AND STATUS < ? AND CODREP = ? AND CODGM = ?");
    db::Execute(close, {today.second, today.second, today.second, closed, code, closed, rep, gm});
}

namespace {

// The lot row's columns in the order its INSERT names them, each given to `put` with its filler
// (text, number, date) as SqlRow takes them: the row composed and the values bound come from
// this one list.
template <typename Put>
void lotColumns(const LotRow& row, Put& put)
{
    const int textWidth = row.cutToColumns ? kColumnTextWidth : -1;
    put.number(QStringLiteral("RIGA"), row.riga);
    for (int n = 0; n < LotRow::kColumns; ++n) {
        const LotRow::Column& column = row.columns[size_t(n)];
        put.text(LotRow::textColumns()[n], column.text, textWidth);
        put.text(LotRow::codeColumns()[n], column.code);
        put.text(LotRow::secondCodeColumns()[n], column.secondCode);
    }
    put.number(QStringLiteral("FLAG"), 1);
    put.number(QStringLiteral("KEYCOL"), 0);
    put.text(QStringLiteral("NORM"), row.norm);
    put.text(QStringLiteral("MACI"), row.maci);
    put.text(QStringLiteral("DESSHS"), row.description, textWidth);
    put.date(QStringLiteral("DATA_CARICO"), row.loadingDay);
    put.number(QStringLiteral("PERSFRIDO"), row.waste);
    put.number(QStringLiteral("PQCCOL"), row.pqcCol);
    if (row.validUntil)
        put.date(QStringLiteral("DATA_VALID"), *row.validUntil);
    if (row.repackBy)
        put.date(QStringLiteral("DATA_REPAC"), *row.repackBy);
    put.number(QStringLiteral("CLOSE_LOT"), row.closeLot);
    put.number(QStringLiteral("CODREP"), row.department);
    put.number(QStringLiteral("CODGM"), row.group);
    put.number(QStringLiteral("FLGUPD"), 0);
    put.text(QStringLiteral("IDKEY"), row.idKey, row.cutToColumns ? kIdKeyWidth : -1);
    put.number(QStringLiteral("REFCOL"), row.refCol);
    put.number(QStringLiteral("INSMAN"), row.manual ? 1 : 0);
    put.number(QStringLiteral("STATUS"), 0);
    put.number(QStringLiteral("SERIALNUMBER"), row.serialNumber);
    put.text(QStringLiteral("CHECKSUM"), row.checksum);
    put.number(QStringLiteral("LIMIT1"), 0);
}

// The columns into a SqlRow.
struct ComposedRow {
    db::SqlRow row{QStringLiteral("RTRC"), 3 * LotRow::kColumns + 22};  // the lot columns and 22 others
    void text(const QString& column, const QString& value, int width = -1) { row.text(column, value, width); }
    void number(const QString& column, qint64 value) { row.number(column, value); }
    void number(const QString& column, int value) { row.number(column, value); }
    void number(const QString& column, double value) { row.number(column, value); }
    void date(const QString& column, const QString& value) { row.date(column, value); }
};

db::SqlRow composedRow(const LotRow& row)
{
    ComposedRow composed;
    lotColumns(row, composed);
    return std::move(composed.row);
}

// The columns' values as SqlRow binds them, without composing the row: a lot a line, every line
// the same columns. `bound` is false where a value only the row's text form carries (a number
// that is no finite number, a date that reads as none): the row is then composed. The names are
// gathered only when asked for, to write the statement once.
struct BoundRow {
    explicit BoundRow(bool withNames) : withNames(withNames) { values.reserve(3 * LotRow::kColumns + 22); }
    void add(const QString& column, basic::Variant value)
    {
        values << std::move(value);
        if (withNames)
            names << column;
    }
    void text(const QString& column, const QString& value, int width = -1)
    {
        add(column, basic::Variant(width < 0 ? value : value.left(std::min(width, 32767))));
    }
    void number(const QString& column, qint64 value) { add(column, basic::Variant(int64_t(value))); }
    void number(const QString& column, int value) { number(column, qint64(value)); }
    void number(const QString& column, double value)
    {
        bound = bound && std::isfinite(value);
        add(column, db::BoundNumber(value));
    }
    void date(const QString& column, const QString& value)
    {
        db::DateLiteral(value);  // error 13 on a character no date has, as the row composed raises it
        auto date = db::BoundDate(value);
        bound = bound && date.has_value();
        add(column, date.value_or(basic::Variant::null()));
    }
    const bool withNames;
    bool bound = true;
    QList<basic::Variant> values;
    QStringList names;
};

}  // namespace

void InsertLotRow(const LotRow& row)
{
    // The statement of each set of columns (with or without the two dates the lot window writes),
    // written once.
    thread_local std::array<QString, 4> statements;
    QString& statement = statements[(row.validUntil ? 1 : 0) + (row.repackBy ? 2 : 0)];
    BoundRow bound(statement.isEmpty());
    lotColumns(row, bound);
    if (!bound.bound) {
        db::InsertRow(composedRow(row));
        return;
    }
    if (statement.isEmpty())
        statement = db::BoundInsertText(QStringLiteral("RTRC"), bound.names);
    db::SqlText().clear();  // as InsertRow: the text of the statement that fails, none before one runs
    try {
        db::SharedConnection().executeBound(statement, bound.values);
    } catch (...) {
        db::SqlText() = composedRow(row).insert();
        throw;
    }
}

qint64 OpenLotRow(LotRow& row)
{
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
    if (w.alibi)
        insert.text(QStringLiteral("ALIBI"), *w.alibi, kAlibiWidth);
    return insert;
}

}  // namespace

QString WeighingRowInsert(const LotWeighing& weighing) { return weighingRow(weighing).insert(); }

void RegisterWeight(const LotWeighing& weighing) { db::InsertRow(weighingRow(weighing)); }

}  // namespace talvero::lots
