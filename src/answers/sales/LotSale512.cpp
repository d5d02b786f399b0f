/*
 * Turns the line of a sale made under a short code into one sale row. LotSaleLine cuts the fields,
 * looks up the article's group and name, and then parts by database generation. Before 31005 the
 * row carries the lot texts themselves, collected by oldShortCodeColumns; later ones get the key
 * and serial number of a lot, and without a lot no row is written. FindSaleLot picks the open lot,
 * from 40000 by department and group as well as short code, which is why the group must be known
 * before the lot is sought.
 */
#include "answers/sales/LotSale512.h"

#include "answers/AnswerLine.h"
#include "answers/sales/ReceiptLookups.h"
#include "answers/sales/SalesFields.h"
#include "common/lookups/DescriptionLookups.h"
#include "common/lookups/ReferenceLookups.h"
#include "lots/TraceLookups.h"
#include "db/Sql.h"

#include <algorithm>
#include <array>
#include <utility>

namespace talvero::answers::sales {

namespace {

QString textOrEmpty(const basic::Variant& v) { return v.isNull() ? QString() : v.toString(); }

// The columns of old databases (below 31005): the lot texts of the short code in SHCODET.
void oldShortCodeColumns(db::SqlRow& r, qint64 shortCode)
{
    // These defaults are what is written when the short code has no SHCODET row: every column is
    // still set, with empty texts and zeros.
    QString limit1, limit2, dataCarico, idKey;
    QStringList cols(10), titles(10);
    qint64 insman = 0, pqccol = 0;
    db::Recordset rs = db::Select(db::Sql("SELECT * FROM SHCODET WHERE CODSHS = %1").number(shortCode));
    if (!rs.eof()) {
        // The titles come from the same function as the lot texts below, asked with "0" in place
        // of a lot row.
        for (int n = 1; n <= 10; ++n)
            titles[n - 1] = lots::GetTestoRTRC(QStringLiteral("0"), int16_t(n));
        // The number of the COL column that leads to the lot: with 3, COL3 holds the value whose
        // fields 11 and 12 are read. With 0 or less, DATA_CARICO, IDKEY, INSMAN and PQCCOL keep
        // their defaults.
        const int16_t k = lots::GetColonnaLotto();
        if (k > 0) {
            const QString lotRow = textOrEmpty(rs.field(QStringLiteral("COL%1").arg(k)));
            dataCarico = lots::GetCampoRTRC(lotRow, 11);
            idKey = lots::GetCampoRTRC(lotRow, 12);
            db::Recordset lot =
                db::Select(db::Sql("SELECT * FROM RTRC WHERE RIGA = %1 ORDER BY rowid").number(shortCode));
            if (!lot.eof()) {
                const auto i = lot.field(QStringLiteral("INSMAN")), p = lot.field(QStringLiteral("PQCCOL"));
                insman = i.isNull() ? 0 : i.toLong();
                pqccol = p.isNull() ? 0 : p.toLong();
            }
        }
        for (int n = 1; n <= 10; ++n) {
            const auto v = rs.field(QStringLiteral("COL%1").arg(n));
            // Null and 0 mean no lot row in this column, and its text stays empty.
            if (!v.isNull() && v.toDouble() > 0)
                cols[n - 1] = lots::GetTestoRTRC(v.toString(), int16_t(n));
        }
        limit1 = textOrEmpty(rs.field(QStringLiteral("LIMIT1")));
        limit2 = textOrEmpty(rs.field(QStringLiteral("LIMIT2")));
    }
    for (int n = 1; n <= 10; ++n)
        r.text(QStringLiteral("COL%1").arg(n), cols[n - 1], 20);
    // The limits are texts written as numbers, so a blank one is replaced by "0"; "12" goes
    // through unchanged.
    r.number(QStringLiteral("LIMIT1"), limit1.trimmed().isEmpty() ? QStringLiteral("0") : limit1)
        .number(QStringLiteral("LIMIT2"), limit2.trimmed().isEmpty() ? QStringLiteral("0") : limit2);
    for (int n = 1; n <= 10; ++n)
        r.text(QStringLiteral("TST%1").arg(n), titles[n - 1], 20);
    r.text(QStringLiteral("DATA_CARICO"), dataCarico, 10).text(QStringLiteral("IDKEY"), idKey, 30);
    r.number(QStringLiteral("INSMAN"), insman).number(QStringLiteral("PQCCOL"), pqccol);
}

// Builds the complete row for databases below 31005. The date is written twice, as a date and as a
// day number, and both must come from the same key.
db::SqlRow oldRow(const SaleRow& row)
{
    db::SqlRow r(QStringLiteral("SHORTCODE"));
    r.number(QStringLiteral("SCONTRINO"), row.key.receipt)
        .date(QStringLiteral("DATA"), DateValue(row.key.date))
        .number(QStringLiteral("DATANR"), DayNumberOf(row.key.date))
        .date(QStringLiteral("ORA"), TimeValue(row.key.time))
        .number(QStringLiteral("REPARTO"), row.department)
        .number(QStringLiteral("BILANCIA"), row.scale)
        .number(QStringLiteral("OPERATORE"), row.operatorNo)
        .number(QStringLiteral("TRANSAZIONE"), row.transaction)
        .number(QStringLiteral("TIPOTRAN"), row.tipoTran)
        .number(QStringLiteral("PESOPEZZO"), qint64(0))
        .number(QStringLiteral("TOTALEARTICOLI"), row.items)
        .number(QStringLiteral("TOTALEPESO"), row.weight)
        .number(QStringLiteral("TOTALE"), qint64(0))
        .number(QStringLiteral("LOTTO"), row.lot)
        .number(QStringLiteral("PLU"), row.article)
        .text(QStringLiteral("DESPLU"), row.articleName, 100)
        .text(QStringLiteral("DESSHORT"), row.shortCodeText, 20);
    // row.lot holds the short code cut from the line, so it serves both as LOTTO and as the key
    // into SHCODET.
    oldShortCodeColumns(r, row.lot);
    r.number(QStringLiteral("GMERCE"), row.group);
    return r;
}

// From 40000: the first written open lot of the short code in the first of its department and
// group pairs that has one, in the order of CODREP and then CODGM descending (the department and
// group, the department's, the group's, the general one; a department or group 0 makes fewer
// pairs). Each pair is the smallest rowid of a range of RTRC$DUE (RIGA, CODREP, CODGM, STATUS)
// that holds its open lots alone: no closed lot is visited and no row is sorted. The texts hold
// no value, so each is prepared once and run as it stands.
db::Recordset firstOpenLot(qint64 shortCode, qint64 department, qint64 group)
{
    constexpr qint64 kClosed = 10;  // a lot's state from its close on
    QList<std::pair<qint64, qint64>> pairs;
    // max and min with 0 list the value and 0 in descending order, even for a negative value.
    // Department 5 and group 7 give (5,7), (5,0), (0,7), (0,0); department 5 and group 0 give only
    // (5,0), (0,0), as repeated pairs are skipped.
    for (const qint64 d : {std::max<qint64>(department, 0), std::min<qint64>(department, 0)})
        for (const qint64 g : {std::max<qint64>(group, 0), std::min<qint64>(group, 0)})
            if (!pairs.contains(std::pair{d, g}))
                pairs.append({d, g});
    // Indexed by the number of pairs, 1 to 4; entry 0 stays empty and is not reached, because the
    // first pair is always added.
    static const auto texts = [] {
        std::array<QString, 5> byPairs;
        QStringList probes;
        for (qsizetype n = 1; n < qsizetype(byPairs.size()); ++n) {
            probes << QStringLiteral("(SELECT MIN(rowid) FROM RTRC WHERE RIGA = ? AND CODREP = ? AND CODGM = ?"
                                     " AND STATUS < ?)");
            // MIN over no rows is Null, so COALESCE moves on to the next pair. When all are Null,
            // the comparison with rowid matches nothing and the result is empty.
            byPairs[n] = "SELECT IDKEY, SERIALNUMBER FROM RTRC WHERE rowid = COALESCE("
                + probes.join(QStringLiteral(", "))
                + (n == 1 ? QStringLiteral(", NULL)") : QStringLiteral(")"));  // two at least
        }
        return byPairs;
    }();
    // Four values per pair, in the order of the question marks in each probe: two pairs bind eight
    // values.
    QList<basic::Variant> values;
    for (const auto& [d, g] : pairs)
        values << basic::Variant(shortCode) << basic::Variant(d) << basic::Variant(g) << basic::Variant(kClosed);
    return db::Select(texts[pairs.size()], values);
}

}  // namespace

// Finds the open lot a sale is booked on. Without one the result has found false and its other
// members at their defaults.
SaleLot FindSaleLot(qint64 shortCode, qint64 department, qint64 group, Generation g)
{
    // Earlier generations ignore department and group and take the open lot with the lowest rowid,
    // since only the first record is read.
    db::Recordset rs = g == Generation::From40000
        ? firstOpenLot(shortCode, department, group)
        : db::Select(db::Sql("SELECT * FROM RTRC WHERE RIGA = %1 AND STATUS < 10 ORDER BY rowid").number(shortCode));
    SaleLot lot;
    if (rs.eof())
        return lot;
    lot.found = true;
    lot.idKey = textOrEmpty(rs.field(QStringLiteral("IDKEY")));
    const auto serial = rs.field(QStringLiteral("SERIALNUMBER"));
    // A Null serial number becomes 0, so this flag is what tells it from a stored 0.
    lot.serialMissing = serial.isNull();
    lot.serialNumber = serial.isNull() ? 0 : serial.toLong();
    return lot;
}

// The numbers are padded with zeros but not cut: short code 7 and receipt 42 appear as 007 and
// 0042.
void LogMissingSerial(qint64 shortCode, qint64 receipt)
{
    LogSalesLine(QStringLiteral("CODICE BREVE %1 SCONTRINO %2: LOTTO SENZA NUMERO DI SERIE, VENDITA REGISTRATA CON 0")
                     .arg(shortCode, 3, 10, QLatin1Char('0'))
                     .arg(receipt, 4, 10, QLatin1Char('0')));
}

// The row arrives with its key, department, scale, operator and transaction already set; it is
// taken by value and completed here.
void LotSaleLine(const QString& line, SaleRow row, Generation g)
{
    // Lines of transaction 1 store nothing here and leave before any lookup.
    if (row.transaction == 1)
        return;
    row.weight = FieldNumber(UnsignedWeight(Cols(line, 52, 58)));
    row.lot = FieldNumber(Cols(line, 43, 45));
    row.article = FieldNumber(Cols(line, 46, 51));
    row.items = FieldNumber(Cols(line, 59, 65));
    // The text takes the rest of the line. mid() counts from 0 and Cols from 1, so it starts at
    // column 66, right after the item count.
    row.shortCodeText = line.mid(65);
    const LotSaleArticle article = LotSaleArticleOf(row.department, row.article);
    row.group = article.group;
    row.articleName = article.name;
    if (g == Generation::Before31005) {
        InsertSaleRow(oldRow(row));
        return;
    }
    const SaleLot lot = SaleLotOf(row.lot, row.department, row.group, g);
    if (!lot.found)
        return;
    row.idKey = lot.idKey;
    row.serialNumber = lot.serialNumber;
    // A lot without a serial number does not stop the sale: it is logged and the row is stored
    // with 0.
    if (lot.serialMissing)
        LogMissingSerial(row.lot, row.key.receipt);
    InsertSaleRow(ShortCodeRow(row, g));
}

}  // namespace talvero::answers::sales
