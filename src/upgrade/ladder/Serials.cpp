#include "upgrade/ladder/Serials.h"

#include "common/Crc.h"
#include "common/RowValues.h"
#include "db/WindowedInsert.h"
#include "db/WindowedUpdate.h"
#include "lots/LotRow.h"
#include "upgrade/ladder/LadderSql.h"

#include <QSet>

#include <array>

namespace talvero::db::upgrade {

using namespace ladder;
using namespace common;

namespace {

// Column names read at every row, made once.
const QStringList kCol = Numbered(QStringLiteral("COL%1"), 1, 10);
const QStringList kTst = Numbered(QStringLiteral("TST%1"), 1, 10);

// CRC-16 over the short code, the key, the loading date and the column texts, all trimmed.
QString contentChecksum(const Recordset& rows, const QString& codeField, const QStringList& columns)
{
    int16_t reg = common::CalcCrc16(QString::number(LongOr(rows, codeField)), 0);
    reg = common::CalcCrc16(TrimmedText(rows, QStringLiteral("IDKEY")), reg);
    reg = common::CalcCrc16(TrimmedText(rows, QStringLiteral("DATA_CARICO")), reg);
    for (const QString& column : columns)
        reg = common::CalcCrc16(TrimmedText(rows, column), reg);
    return HexDigits(static_cast<uint16_t>(reg), 4);
}

// Column codes of the heading row to give the batches that have none: one SET and one
// condition per code.
struct CodeAssignments {
    QStringList sets;
    QStringList conditions;

    void collect(const Recordset& row, QString (*column)(int))
    {
        for (int k = 1; k <= 10; ++k) {
            const QString field = column(k);
            if (TrimmedText(row, field).isEmpty())
                continue;
            sets.append(field + QStringLiteral(" = ") + QuotedText(TextOr(row, field)));
            conditions.append(QStringLiteral("(%1 IS NULL OR %1 = '')").arg(field));
        }
    }
    void apply() const
    {
        if (!sets.isEmpty())
            Execute(QStringLiteral("UPDATE RTRC SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ")
                    + conditions.join(QStringLiteral(" AND ")));
    }
};

// What the walk over the sale rows keeps: headings and layout masks of the batch grid.
struct SaleGrid {
    std::array<QString, 11> headings;  // 1 to 10
    QString normMask;
    QString maciMask;
    int32_t groups = 0;
    int32_t processed = 0;

    void note(const Recordset& row)
    {
        for (int i = 1; i <= 10; ++i) {
            const QString heading = TrimmedText(row, kTst[i - 1]);
            if (!heading.isEmpty())
                headings[i] = heading;
        }
        if (IsNullField(row, QStringLiteral("PQCCOL")))
            return;
        QString mask;
        for (int i = 1; i <= 10; ++i)
            mask += TextOr(row, kCol[i - 1]).isEmpty() ? QStringLiteral("00") : QStringLiteral("AA");
        (LongOr(row, QStringLiteral("PQCCOL")) == 1 ? normMask : maciMask) = mask;
    }
};

void fillNulls()
{
    for (const char* sql :
         {"UPDATE SHORTCODE SET LIMIT1 = 0 WHERE LIMIT1 IS NULL", "UPDATE SHORTCODE SET IDKEY = '' WHERE IDKEY IS NULL",
          "UPDATE SHORTCODE SET DATA_CARICO = '' WHERE DATA_CARICO IS NULL",
          "UPDATE RTRC SET LIMIT1 = 0 WHERE LIMIT1 IS NULL", "UPDATE RTRC SET IDKEY = '' WHERE IDKEY IS NULL",
          "UPDATE RTRC SET DATA_CARICO = '' WHERE DATA_CARICO IS NULL",
          "UPDATE RTRC SET PESOCL = 0 WHERE PESOCL IS NULL", "UPDATE RTRC SET FLAG = 1 WHERE FLAG IS NULL"})
        Execute(QLatin1String(sql));
}

// Step 1: consecutive sale rows of one short code with equal contents share a group number.
void groupSales(SaleGrid& grid)
{
    QString previousSum;
    QString previousCode;
    const QStringList read = QStringList{QStringLiteral("LOTTO"), QStringLiteral("IDKEY"), QStringLiteral("DATA_CARICO"),
                                         QStringLiteral("PQCCOL")}
                             + kCol + kTst;
    // The walk reads none of the columns it writes, so the writes can wait for a window of rows.
    const TriggersSkipped quiet = QuietWalk({QStringLiteral("SHORTCODE")});  // hex digits and group numbers
    WindowedUpdate numbered(QStringLiteral("SHORTCODE"), {QStringLiteral("rowid")},
                            {QStringLiteral("CHECKSUM"), QStringLiteral("SERIALNUMBER")});
    WalkByRowid(QStringLiteral("SELECT rowid FROM SHORTCODE WHERE LOTTO > 0 ORDER BY LOTTO,DATA,DATA_CARICO,LIMIT1,rowid"),
                QStringLiteral("SHORTCODE"), read, [&](const Recordset& row, qint64 rowid) {
                    const QString sum = contentChecksum(row, QStringLiteral("LOTTO"), kCol);
                    const QString code = QString::number(LongOr(row, QStringLiteral("LOTTO")));
                    grid.note(row);
                    if (sum != previousSum || code != previousCode)
                        ++grid.groups;
                    previousSum = sum;
                    previousCode = code;
                    numbered.add({basic::Variant(int64_t(rowid))}, {basic::Variant(sum), basic::Variant(grid.groups)});
                    ++grid.processed;
                });
    numbered.flush();
}

// Step 2: the heading row, built from the sale rows when it is missing.
void ensureHeadingRow(const SaleGrid& grid, CodeAssignments& codes, CodeAssignments& bcodes)
{
    Recordset heading = Select(QStringLiteral("SELECT * FROM RTRC WHERE RIGA = 0"));
    if (!heading.eof()) {
        codes.collect(heading, lots::LotRow::codeColumn);
        bcodes.collect(heading, lots::LotRow::secondCodeColumn);
        heading.close();
        Execute(QStringLiteral("UPDATE RTRC SET SERIALNUMBER = 0") + QStringLiteral(" WHERE RIGA = 0"));
        return;
    }
    heading.close();
    Recordset newest =
        Select(QStringLiteral("SELECT * FROM RTRC") + QStringLiteral(" WHERE DATANR = (SELECT MAX(DATANR) FROM RTRC)"));
    SqlRow insert(QStringLiteral("RTRC"));
    insert.number(QStringLiteral("RIGA"), 0);
    for (int k = 1; k <= 10; ++k)
        if (!grid.headings[k].isEmpty())
            insert.text(lots::LotRow::textColumn(k), grid.headings[k]);
    if (!newest.eof()) {
        for (int k = 1; k <= 10; ++k)
            for (const QString& field : {lots::LotRow::codeColumn(k), lots::LotRow::secondCodeColumn(k)})
                if (!IsNullField(newest, field))
                    insert.text(field, TextOr(newest, field));
        codes.collect(newest, lots::LotRow::codeColumn);
        bcodes.collect(newest, lots::LotRow::secondCodeColumn);
    }
    newest.close();
    const QString noMask(20, QLatin1Char('0'));
    insert.number(QStringLiteral("FLAG"), 0)
        .number(QStringLiteral("KEYCOL"), 0)
        .text(QStringLiteral("NORM"), grid.normMask.isEmpty() ? noMask : grid.normMask)
        .text(QStringLiteral("MACI"), grid.maciMask.isEmpty() ? noMask : grid.maciMask)
        .number(QStringLiteral("STATUS"), 0)
        .number(QStringLiteral("PQCCOL"), 0)
        .number(QStringLiteral("INSMAN"), 0)
        .number(QStringLiteral("SERIALNUMBER"), 0);
    Execute(insert.insert());
}

// Step 3: existing batches from the group count + 201 on, with the sale rows that match them.
void numberBatches(const SaleGrid& grid)
{
    int32_t serial = grid.groups + 200;
    // As in groupSales the walk reads nothing it writes; a later batch of the same short code,
    // contents and loading day takes the sale rows from an earlier one, as it did a row at a time.
    const TriggersSkipped quiet = QuietWalk({QStringLiteral("RTRC"), QStringLiteral("SHORTCODE")});  // as groupSales
    WindowedUpdate batches(QStringLiteral("RTRC"), {QStringLiteral("rowid")},
                           {QStringLiteral("CHECKSUM"), QStringLiteral("SERIALNUMBER")});
    WindowedUpdate sales(QStringLiteral("SHORTCODE"),
                         {QStringLiteral("LOTTO"), QStringLiteral("CHECKSUM"), QStringLiteral("DATA_CARICO")},
                         {QStringLiteral("SERIALNUMBER")});
    WalkByRowid(QStringLiteral("SELECT rowid FROM RTRC WHERE RIGA > 0 ORDER BY DATANR, RIGA"), QStringLiteral("RTRC"),
                QStringList{QStringLiteral("RIGA"), QStringLiteral("IDKEY"), QStringLiteral("DATA_CARICO")}
                    + lots::LotRow::textColumns(),
                [&](const Recordset& batch, qint64 rowid) {
                    ++serial;
                    const QString sum = contentChecksum(batch, QStringLiteral("RIGA"), lots::LotRow::textColumns());
                    const int32_t riga = LongOr(batch, QStringLiteral("RIGA"));
                    const QString loaded = TrimmedText(batch, QStringLiteral("DATA_CARICO"));
                    batches.add({basic::Variant(int64_t(rowid))}, {basic::Variant(sum), basic::Variant(serial)});
                    sales.add({basic::Variant(riga), basic::Variant(sum), basic::Variant(loaded)},
                              {basic::Variant(serial)});
                });
    batches.flush();
    sales.flush();
}

bool batchExists(const QString& sum, int32_t riga, const QString& loaded)
{
    Recordset found =
        Select(QStringLiteral("SELECT RIGA FROM RTRC WHERE CHECKSUM = ? AND RIGA = ? AND DATA_CARICO = ?"),
               {basic::Variant(sum), basic::Variant(riga), basic::Variant(loaded)});
    const bool exists = !found.eof();
    found.close();
    return exists;
}

SqlRow closedBatch(const Recordset& sale)
{
    const int32_t limit1 = LongOr(sale, QStringLiteral("LIMIT1"));
    const QString allSet(20, QLatin1Char('A'));
    SqlRow insert(QStringLiteral("RTRC"));
    insert.number(QStringLiteral("RIGA"), LongOr(sale, QStringLiteral("LOTTO")));
    for (int i = 1; i <= 10; ++i) {
        const QString text = TextOr(sale, kCol[i - 1]);
        if (!text.isEmpty())
            insert.text(lots::LotRow::textColumn(i), text);
    }
    insert.number(QStringLiteral("FLAG"), 0)
        .number(QStringLiteral("KEYCOL"), 0)
        .text(QStringLiteral("NORM"), allSet)
        .text(QStringLiteral("MACI"), allSet)
        .text(QStringLiteral("DESSHS"), TextOr(sale, QStringLiteral("DESSHORT")))
        .number(QStringLiteral("LIMIT1"), limit1)
        .number(QStringLiteral("LIMIT2"), LongOr(sale, QStringLiteral("LIMIT2")))
        .number(QStringLiteral("PESOET"), limit1)
        .number(QStringLiteral("PESORL"), 0)
        .number(QStringLiteral("PESOCL"), limit1)
        .number(QStringLiteral("PERSFRIDO"), 0)
        .number(QStringLiteral("PQCCOL"), LongOr(sale, QStringLiteral("PQCCOL")))
        .text(QStringLiteral("DATA_CARICO"), TrimmedText(sale, QStringLiteral("DATA_CARICO")))
        .text(QStringLiteral("IDKEY"), TextOr(sale, QStringLiteral("IDKEY"), QStringLiteral("0")))
        .number(QStringLiteral("INSMAN"), LongOr(sale, QStringLiteral("INSMAN")))
        .number(QStringLiteral("STATUS"), 10)
        .number(QStringLiteral("SERIALNUMBER"), LongOr(sale, QStringLiteral("SERIALNUMBER")))
        .text(QStringLiteral("CHECKSUM"), TextOr(sale, QStringLiteral("CHECKSUM")));
    return insert;
}

// Step 4: a closed batch row for each group that no existing batch took.
void recreateSaleOnlyBatches(const SaleGrid& grid)
{
    QString previousSerial;
    // The batch rows written hold whole numbers and plain texts (the loading date is a text here).
    const TriggersSkipped quiet = QuietWalk({QStringLiteral("RTRC")});
    // A batch waiting to be written is written before a look-up of its short code could miss it.
    WindowedInsert batches;
    QSet<int32_t> waiting;
    WalkByRowid(QStringLiteral("SELECT rowid FROM SHORTCODE WHERE LOTTO > 0 AND CHECKSUM IS NOT NULL "
                               "ORDER BY LOTTO, DATA, SERIALNUMBER, rowid"),
                QStringLiteral("SHORTCODE"),
                QStringList{QStringLiteral("SERIALNUMBER"), QStringLiteral("CHECKSUM"), QStringLiteral("LOTTO"),
                            QStringLiteral("DATA_CARICO"), QStringLiteral("LIMIT1"), QStringLiteral("LIMIT2"),
                            QStringLiteral("DESSHORT"), QStringLiteral("PQCCOL"), QStringLiteral("IDKEY"),
                            QStringLiteral("INSMAN")}
                    + kCol,
                [&](const Recordset& sale, qint64) {
                    const QString serial = TextOr(sale, QStringLiteral("SERIALNUMBER"));
                    if (serial == previousSerial)
                        return;
                    previousSerial = serial;
                    // A group that an existing batch took has a batch's number, above the groups:
                    // only the others look for a batch of their own.
                    if (LongOr(sale, QStringLiteral("SERIALNUMBER")) > grid.groups)
                        return;
                    const int32_t riga = LongOr(sale, QStringLiteral("LOTTO"));
                    if (batches.empty())
                        waiting.clear();
                    if (waiting.contains(riga)) {
                        batches.flush();
                        waiting.clear();
                    }
                    if (!batchExists(TextOr(sale, QStringLiteral("CHECKSUM")), riga,
                                     TrimmedText(sale, QStringLiteral("DATA_CARICO")))) {
                        batches.add(closedBatch(sale));
                        waiting.insert(riga);
                    }
                });
    batches.flush();
}

}  // namespace

void InitRTRC_SerialNumber()
{
    const WalkIndex byBatch(QStringLiteral("SHORTCODE"), QStringLiteral("LOTTO"));  // numberBatches' key
    fillNulls();
    SaleGrid grid;
    groupSales(grid);
    CodeAssignments codes;
    CodeAssignments bcodes;
    if (grid.processed > 0)
        ensureHeadingRow(grid, codes, bcodes);
    numberBatches(grid);
    if (grid.processed > 0)
        recreateSaleOnlyBatches(grid);
    codes.apply();
    bcodes.apply();
}

}  // namespace talvero::db::upgrade
