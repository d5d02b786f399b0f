#pragma once
#include "db/Sql.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QTime>

// The rows a receipt leaves in SCONTRINO and SHORTCODE, the same for the text answers and the
// XML answers: one description of the values, the column set chosen by the schema version.
namespace talvero::answers::sales {

// The receipt a line belongs to.
struct ReceiptKey {
    qint64 receipt = 0;
    qint64 sendingDepartment = 0;  // REPARTOSCO
    QDate date;
    QTime time;  // hours and minutes
};

// One row of SCONTRINO or SHORTCODE.
struct SaleRow {
    ReceiptKey key;
    qint64 department = 0, scale = 0, operatorNo = 0, transaction = 0, tipoTran = 0;
    qint64 priceType = 0, article = 0, saleKind = 0;
    qint64 margin = 0, items = 0, weight = 0, amount = 0, lot = 0, timeNumber = 0, group = 0;
    double cost = 0, net = 0;
    int16_t eveningClose = 0;
    // SCONTRINO sales lines: which copy of the same line within its receipt this is (1 the first).
    qint64 occurrence = 1;
    // SHORTCODE only.
    QString articleName, shortCodeText, idKey;
    qint64 serialNumber = 0;
};

// Which columns a version of the schema stores: below 31005 neither REPARTOSCO nor the
// evening-close flags, from 31005 REPARTOSCO, from 40000 all.
enum class Generation { Before31005, From31005, From40000 };
Generation GenerationOf(int32_t version);

// A sales line of SCONTRINO (23 columns at 40000, with OCCORRENZA from 42003).
db::SqlRow ScontrinoLine(const SaleRow& row, Generation generation);

// Numbers the copies of a sales line within its receipt in the order one answer gives them: a
// scale that sells two packs of one article at one price sends two equal lines, and reading the
// same answer again gives each the same number, which the unique index then refuses. Equal means
// equal in the columns of that index; `seen` counts the lines of one answer read.
qint64 NextOccurrence(QHash<QString, qint64>& seen, const SaleRow& row);
// A receipt total of SCONTRINO: no price type, article, cost or margin columns; `xmlTotal`
// writes them as the XML answers do (price type, article 0, costs 0).
db::SqlRow ScontrinoTotal(const SaleRow& row, Generation generation, bool xmlTotal = false);
// A lot sale of SHORTCODE from 31005 on (21 or 23 columns).
db::SqlRow ShortCodeRow(const SaleRow& row, Generation generation);

// Removes a voided receipt's rows from SCONTRINO and SHORTCODE (receipt, sending department
// from 31005, date, time), both in one transaction.
void RemoveReceipt(const ReceiptKey& key, Generation generation);

// Inserts a row; false when the table already holds it (a duplicate key refused, or for the
// text total rows without an article, the same row found) and the row was passed over.
bool InsertSaleRow(const db::SqlRow& row);
// A text total row (PLU Null, which no unique index compares): true when the same total is
// stored already and the index that refuses re-read receipts is in place.
bool TotalStored(const SaleRow& row);

// #yyyy-mm-dd# and #hh:mm# literals, built from the numbers.
QString DateValue(const QDate& date);
QString TimeValue(const QTime& time);

}  // namespace talvero::answers::sales
