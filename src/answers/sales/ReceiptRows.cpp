/*
 * Turns a SaleRow into the column lists of SCONTRINO and SHORTCODE and runs the inserts, the void
 * deletes and the search for a stored total. Each builder adds the common columns with head, then
 * its own, then the closing flag with tail; the Generation argument decides which columns exist.
 * Dates and times go through DateValue and TimeValue for inserts, deletes and comparisons alike,
 * so a stored row is found again by the same text. Repeated sales lines are left to the
 * duplicate-key refusal, repeated text totals to TotalStored.
 */
#include "answers/sales/ReceiptRows.h"

#include "answers/sales/ReceiptLookups.h"
#include "answers/sales/SalesFields.h"
#include "platform/basic/BasicError.h"
#include "state/ProgramVersion.h"

namespace talvero::answers::sales {

namespace {

// The schema version that numbers equal lines of a receipt (OCCORRENZA).
constexpr int32_t kOccurrenceVersion = 42003;

void head(db::SqlRow& r, const SaleRow& row, Generation g, bool withDayNumber)
{
    r.number(QStringLiteral("SCONTRINO"), row.key.receipt).date(QStringLiteral("DATA"), DateValue(row.key.date));
    if (withDayNumber)
        r.number(QStringLiteral("DATANR"), DayNumberOf(row.key.date));
    r.date(QStringLiteral("ORA"), TimeValue(row.key.time));
    // Schemas below 31005 lack this column, and naming it would make the insert fail.
    if (g != Generation::Before31005)
        r.number(QStringLiteral("REPARTOSCO"), row.key.sendingDepartment);
    r.number(QStringLiteral("REPARTO"), row.department)
        .number(QStringLiteral("BILANCIA"), row.scale)
        .number(QStringLiteral("OPERATORE"), row.operatorNo)
        .number(QStringLiteral("TRANSAZIONE"), row.transaction)
        .number(QStringLiteral("TIPOTRAN"), row.tipoTran);
}

void tail(db::SqlRow& r, const SaleRow& row, Generation g)
{
    if (g == Generation::From40000)
        r.number(QStringLiteral("FLGEXP"), qint64(row.eveningClose));
}
}  // namespace

// Each bound belongs to the newer generation: 31004 is Before31005, 31005 and 39999 are From31005,
// 40000 is From40000.
Generation GenerationOf(int32_t version)
{
    if (version < 31005)
        return Generation::Before31005;
    return version < 40000 ? Generation::From31005 : Generation::From40000;
}

namespace {
// `value` written with `width` digits, zeros in front, at `at`.
void putDigits(QChar* at, int value, int width)
{
    // Fills from the right, so 7 at width 2 becomes 07. Digits beyond the width are dropped, which
    // is why callers check the range first.
    for (int i = width - 1; i >= 0; --i, value /= 10)
        at[i] = QLatin1Char(char('0' + value % 10));
}
}  // namespace

QString DateValue(const QDate& date)
{
    if (date.isValid() && date.year() >= 0 && date.year() <= 9999) {  // every date of a receipt
        // Prefilled with dashes, so positions 4 and 7 already hold the separators and only the
        // digits are written: 2024-03-05.
        QString text(10, QLatin1Char('-'));
        putDigits(text.data(), date.year(), 4);
        putDigits(text.data() + 5, date.month(), 2);
        putDigits(text.data() + 8, date.day(), 2);
        return text;
    }
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString TimeValue(const QTime& time)
{
    // An invalid QTime gives -1 for hour and minute, which putDigits cannot write.
    if (!time.isValid())
        return QStringLiteral("%1:%2").arg(time.hour(), 2, 10, QLatin1Char('0')).arg(time.minute(), 2, 10, QLatin1Char('0'));
    QString text(5, QLatin1Char(':'));
    putDigits(text.data(), time.hour(), 2);
    putDigits(text.data() + 3, time.minute(), 2);
    return text;
}

db::SqlRow ScontrinoLine(const SaleRow& row, Generation g)
{
    db::SqlRow r(QStringLiteral("SCONTRINO"));
    head(r, row, g, false);
    // COSTO is written as 0; the computed cost goes to COSTOPLU further down.
    r.number(QStringLiteral("TIPOPREZZO"), row.priceType)
        .number(QStringLiteral("PLU"), row.article)
        .number(QStringLiteral("PESOPEZZO"), row.saleKind)
        .number(QStringLiteral("COSTO"), qint64(0))
        .number(QStringLiteral("MARGINE"), row.margin)
        .number(QStringLiteral("TOTALEARTICOLI"), row.items)
        .number(QStringLiteral("TOTALEPESO"), row.weight)
        .number(QStringLiteral("TOTALE"), row.amount)
        .number(QStringLiteral("LOTTO"), row.lot)
        .number(QStringLiteral("ORANR"), row.timeNumber)
        .number(QStringLiteral("GMERCE"), row.group)
        .number(QStringLiteral("COSTOPLU"), row.cost)
        .number(QStringLiteral("IMPORTO_NETTO"), row.net);
    tail(r, row, g);
    // Asks for the exact version, since From40000 also covers schemas from 40000 to 42002 that
    // have no such column.
    if (db::upgrade::VersioneDB() >= kOccurrenceVersion)
        r.number(QStringLiteral("OCCORRENZA"), row.occurrence);
    return r;
}

qint64 NextOccurrence(QHash<QString, qint64>& seen, const SaleRow& row)
{
    // The values that make two lines equal, packed as they are in memory: a key a line without
    // writing its numbers out.
    const qint64 values[] = {row.key.receipt, row.key.date.toJulianDay(), row.key.time.msecsSinceStartOfDay(),
                             row.department,  row.scale,                  row.tipoTran,
                             row.article,     row.weight,                 row.amount};
    // Nine values of 8 bytes make 72 bytes, so 36 characters of 2 bytes. The length is passed
    // explicitly because the packed numbers contain zero characters that would otherwise end the
    // text.
    constexpr qsizetype kChars = qsizetype(sizeof(values)) / qsizetype(sizeof(QChar));
    return ++seen[QString(reinterpret_cast<const QChar*>(values), kChars)];
}

db::SqlRow ScontrinoTotal(const SaleRow& row, Generation g, bool xmlTotal)
{
    db::SqlRow r(QStringLiteral("SCONTRINO"));
    head(r, row, g, false);
    // Without xmlTotal PLU is left out of the row; the PLU IS NULL test in TotalStored counts on
    // that to tell totals from article lines.
    if (xmlTotal)
        r.number(QStringLiteral("TIPOPREZZO"), row.priceType).number(QStringLiteral("PLU"), qint64(0));
    r.number(QStringLiteral("PESOPEZZO"), row.saleKind);
    if (xmlTotal)
        r.number(QStringLiteral("COSTO"), qint64(0)).number(QStringLiteral("MARGINE"), qint64(0));
    r.number(QStringLiteral("TOTALEARTICOLI"), row.items)
        .number(QStringLiteral("TOTALEPESO"), row.weight)
        .number(QStringLiteral("TOTALE"), row.amount)
        .number(QStringLiteral("LOTTO"), row.lot)
        .number(QStringLiteral("ORANR"), row.timeNumber)
        .number(QStringLiteral("GMERCE"), qint64(0))
        .number(QStringLiteral("COSTOPLU"), qint64(0))
        .number(QStringLiteral("IMPORTO_NETTO"), qint64(0));
    tail(r, row, g);
    return r;
}

db::SqlRow ShortCodeRow(const SaleRow& row, Generation g)
{
    db::SqlRow r(QStringLiteral("SHORTCODE"));
    head(r, row, g, true);
    r.number(QStringLiteral("PESOPEZZO"), qint64(0))
        .number(QStringLiteral("TOTALEARTICOLI"), row.items)
        .number(QStringLiteral("TOTALEPESO"), row.weight)
        .number(QStringLiteral("TOTALE"), qint64(0))
        .number(QStringLiteral("LOTTO"), row.lot)
        .number(QStringLiteral("PLU"), row.article)
        .text(QStringLiteral("DESPLU"), row.articleName, 100)
        .text(QStringLiteral("DESSHORT"), row.shortCodeText, 100)
        .number(QStringLiteral("GMERCE"), row.group)
        .text(QStringLiteral("IDKEY"), row.idKey, 100)
        .number(QStringLiteral("SERIALNUMBER"), row.serialNumber);
    // The evening-close flag goes into two columns here, FLGELAB and, through tail, FLGEXP.
    if (g == Generation::From40000)
        r.number(QStringLiteral("FLGELAB"), qint64(row.eveningClose));
    tail(r, row, g);
    return r;
}

void RemoveReceipt(const ReceiptKey& key, Generation g)
{
    const auto statement = [&](const char* table) {
        // The values can be joined into the text directly because they are integers and digits
        // built from a date and time, so nothing needs quoting.
        QString sql = QStringLiteral("DELETE FROM %1 WHERE SCONTRINO = ").arg(QLatin1String(table))
            + QString::number(key.receipt) + QStringLiteral(" AND DATA = #") + DateValue(key.date) + QLatin1Char('#');
        // From 31005 receipts with equal number, date and time but another sending department are
        // kept.
        if (g != Generation::Before31005)
            sql += QStringLiteral(" AND REPARTOSCO = ") + QString::number(key.sendingDepartment);
        return sql + QStringLiteral(" AND ORA = #") + TimeValue(key.time) + QLatin1Char('#');
    };
    // The commit is reached only when both deletes have run, so a failure in the second does not
    // leave the receipt removed from one table alone.
    db::Transaction t;
    db::Execute(statement("SCONTRINO"));
    db::Execute(statement("SHORTCODE"));
    t.commit();
}

bool InsertSaleRow(const db::SqlRow& row)
{
    try {
        return db::InsertRowUnlessHeld(row);
    } catch (const basic::BasicError& e) {
        // A refused duplicate is the normal result of reading an answer twice, so it becomes
        // false; other errors go on to the caller.
        if (IsDuplicateKey(e))
            return false;
        throw;
    }
}

bool TotalStored(const SaleRow& row)
{
    // NOINDEX in the program folder drops the index at start: duplicates are then stored again.
    if (NoIndexMarked())
        return false;
    // No value in the text: prepared once, run as it stands, the values bound as the composed
    // statement's literals would be.
    static const QString text = QStringLiteral(
        "SELECT COUNT(*) AS N FROM SCONTRINO WHERE SCONTRINO = ? AND DATA = ? AND ORA = ? AND REPARTO = ?"
        " AND BILANCIA = ? AND TIPOTRAN = ? AND PLU IS NULL AND TOTALEPESO = ? AND TOTALE = ?");
    using basic::Variant;
    // The values are bound by position and must stay in the order of the question marks: receipt,
    // date, time, department, scale, type, weight, amount.
    db::Recordset rs =
        db::Select(text,
                   {Variant(row.key.receipt), db::BoundDate(DateValue(row.key.date)).value_or(Variant()),
                    db::BoundDate(TimeValue(row.key.time)).value_or(Variant()), Variant(row.department),
                    Variant(row.scale), Variant(row.tipoTran), Variant(row.weight), Variant(row.amount)});
    // A recordset that is not open or has no row counts as not stored, so the total is then
    // inserted.
    return rs.isOpen() && !rs.eof() && rs.field(QStringLiteral("N")).toLong() > 0;
}

}  // namespace talvero::answers::sales
