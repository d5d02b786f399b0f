#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "SimConfig.h"

namespace talvero::scalesim {

class ScaleMemory;
struct RecordFields;

// One line of a generated receipt: an article weighed, and the lot short code it was sold from
// (0: none).
struct SoldLine {
    QString department;  // four digits
    int plu = 0;
    QString description;  // 20 characters
    QString group;  // four digits
    qint64 weight = 0;
    qint64 amount = 0;
    int shortCode = 0;
    int vat = 0;  // the article's VAT code
};

// One receipt of the day: number, sending department, time hhmm; rung up by operator 01 on the
// network's first scale (SalesSeed::scale).
struct GeneratedReceipt {
    int number = 0;
    QString department;
    QDate day;
    QString time;
    QList<SoldLine> lines;
    qint64 weight() const;
    qint64 amount() const;
};

// The receipts of one day, drawn from a generator seeded by the network's seed (scalesim.ini
// [Vendite] Seme=) and the day, over the articles the scales hold (text records 207, or the XML
// articles): two receipts per department, each of up to three articles; every other line is sold
// from a lot, short code 1 or 2; with equal packs the first receipt sells its first line without a
// lot twice. The same seed, day and articles give the same receipts, so tests can compute what a
// reading stores. A day is drawn once, the first time it is asked for with articles to sell, and
// kept in the memory: from then on every request of that day (receipts and totals alike) reads
// that one set of sales, whatever articles are sent later.
QList<GeneratedReceipt> GeneratedReceipts(const ScaleMemory& memory, const SalesSeed& sales, const QDate& day);

// The totals and receipts requests of the text networks, in the layouts of their handlers: 400,
// 404, 408, 411, 502, 504 and 505 are the sums of the receipts of the scales' day (ScalesDay; 411
// by the VAT code of the articles sold, no line for a code nothing was sold under); 512 gives each receipt of the day asked (000000: the scales' day)
// as its article lines (type 001), lot lines (type 012) and total line (type 003); any other
// request gets no line.
QStringList SalesAnswer(const RecordFields& request, const ScaleMemory& memory, const SalesSeed& sales);

// The lines of command 512 the scales write for the receipts: each receipt's article lines (type
// 001), each followed by its lot line (type 012) when sold from a lot, then its total line (003),
// all on `scale`.
QStringList ReceiptAnswerLines(const QList<GeneratedReceipt>& receipts, int scale);

// The answer to request 289 (operation 0002) of a short code: weight and units the day's receipts
// sold under it, first and last sale (all zeros when none).
QString ShortCodeTotals(const QString& department, const QString& shortCode, const ScaleMemory& memory,
                        const SalesSeed& sales);

// The receipts of the scales' day as the touch-screen scales answer a read-all of "taf": one taf
// element per receipt, a taf_registration per line (lot_id "X:<short code>" for a lot sale), the
// taf_total and a taf_vat for each VAT code of its lines (code and amount): the only VAT totals
// the touch-screen answers carry.
QStringList XmlReceipts(const ScaleMemory& memory, const SalesSeed& sales);

}  // namespace talvero::scalesim
