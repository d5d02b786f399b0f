// Receipts and short-code weighings of the touch-screen scales: every sales line a SCONTRINO row,
// every weighing of a lot a SHORTCODE row, every total a total row or, voided, the removal of the
// receipt's rows. A row that cannot be stored is logged and skipped; the reading goes on.
#include "answers/sales/LotSale512.h"
#include "answers/sales/ReceiptRows.h"
#include "answers/sales/SalesFields.h"
#include "answers/xml/XmlReaderState.h"
#include "common/XmlEntities.h"
#include "common/lookups/DescriptionLookups.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "state/Setup.h"

namespace talvero::answers::xml {

using namespace sales;

namespace {

// A signed number wherever the scale put its "-" (behind the filled zeros too).
qint64 signedNumber(const QString& value)
{
    QString t = value;
    const bool negative = t.contains(QLatin1Char('-'));
    t.remove(QLatin1Char('-'));
    const qint64 n = FieldNumber(t);
    return negative ? -n : n;
}

bool voided(const XmlReaderState& s) { return ReadsAs(s.lineVoid) != 0 || ReadsAs(s.voidState) != 0; }

SaleRow receiptValues(const XmlReaderState& s)
{
    if (!s.receiptDateSet)
        basic::raiseError(basic::err::TypeMismatch);
    SaleRow row;
    row.key.receipt = FieldNumber(s.receipt);
    row.key.sendingDepartment = FieldNumber(s.bookingDepartment);
    row.key.date = s.receiptDate;
    row.key.time = s.receiptTime;
    row.department = FieldNumber(s.department);
    row.scale = FieldNumber(s.scale);
    row.operatorNo = OperatorValue(s.operatorNo);
    row.timeNumber = s.receiptTime.hour() * 100 + s.receiptTime.minute();
    row.items = FieldNumber(s.items);
    row.weight = s.weight.isEmpty() ? 0 : FieldNumber(s.weight);
    row.amount = signedNumber(s.amount);
    row.eveningClose = s.eveningClose;
    return row;
}

// Runs one row's step, in a savepoint of the reader's transaction; a fault of the receipt's values
// or of the statement is logged and the row skipped.
template <typename Step>
void rowStep(XmlReaderState& s, const char* what, Step step)
{
    if (!s.receiptFault.isEmpty()) {
        LogSalesLine(QStringLiteral("SCONTRINO ") + s.receipt + QStringLiteral(" REPARTO ") + s.department
                     + QStringLiteral(": ") + QLatin1String(what) + QStringLiteral(" NON REGISTRATO (")
                     + s.receiptFault + QLatin1Char(')'));
        s.receiptFault.clear();
        return;
    }
    try {
        StoreRow(s, step);
    } catch (const basic::BasicError& e) {
        if (IsDuplicateKey(e))
            return;
        LogSalesLine(QStringLiteral("SCONTRINO ") + s.receipt + QStringLiteral(" REPARTO ") + s.department
                     + QStringLiteral(": ") + QLatin1String(what) + QStringLiteral(" NON REGISTRATO (")
                     + e.description() + QLatin1Char(')'));
    }
}

qint64 salesTypeNumber(const XmlReaderState& s) { return FieldNumber(s.salesType); }

void salesLine(XmlReaderState& s)
{
    rowStep(s, "ARTICOLO", [&] {
        SaleRow row = receiptValues(s);
        row.tipoTran = salesTypeNumber(s) + (s.rewrap ? 100 : 0);
        row.transaction = s.lineVoid.isEmpty() ? 0 : FieldNumber(s.lineVoid);
        row.priceType = FieldNumber(s.priceCode);
        row.article = FieldNumber(s.article);
        row.saleKind = FieldNumber(s.articleType);
        SaleArticle article;
        if (row.article > 0)
            article = ReadSaleArticle(row.department, row.article);
        row.margin = article.found ? SaleMargin(row.weight, row.amount, article.cost) : 0;
        row.group = article.group;
        row.net = NetAmount(row.amount, lookups::GetPerIva(article.vatCode));
        row.cost = SaleCost(article.cost, row.weight, row.items);
        row.lot = 0;
        if (voided(s))
            return;
        row.occurrence = NextOccurrence(s.linesSeen, row);
        InsertSaleRow(ScontrinoLine(row, Generation::From40000));
    });
}

void receiptTotal(XmlReaderState& s)
{
    rowStep(s, "TOTALE", [&] {
        SaleRow row = receiptValues(s);
        if (ReadsAs(s.voidState) > 0) {
            RemoveReceipt(row.key, Generation::From40000);
            return;
        }
        row.transaction = s.voidState.isEmpty() ? 0 : FieldNumber(s.voidState);
        row.tipoTran = 3;
        row.priceType = FieldNumber(s.articleType);
        row.saleKind = s.rewrap ? 103 : salesTypeNumber(s);
        InsertSaleRow(ScontrinoTotal(row, Generation::From40000, true));
    });
    s.voidState.clear();
}

void shortCodeWeighing(XmlReaderState& s)
{
    if (ReadsAs(s.sequence) <= 0)
        return;
    rowStep(s, "PESATA LOTTO", [&] {
        const qint64 lotRow = FieldNumber(s.lotText);
        // The general lot of the short code, at every traceability level.
        db::Recordset rs = db::Select(
            db::Sql("SELECT * FROM RTRC WHERE RIGA = %1 AND CODREP = 0 AND CODGM = 0 AND STATUS < 10 ORDER BY +rowid")
                .number(lotRow));
        if (rs.eof())
            return;
        const auto text = [&](const char* column) {
            const auto v = rs.field(QLatin1String(column));
            return v.isNull() ? QString() : v.toString();
        };
        SaleRow row = receiptValues(s);
        row.idKey = text("IDKEY");
        row.shortCodeText = text("DESSHS");
        const auto serial = rs.field(QStringLiteral("SERIALNUMBER"));
        row.serialNumber = serial.isNull() ? 0 : serial.toLong();
        rs.close();
        row.articleName = common::DecodeXmlText(s.name);
        if (voided(s))
            return;
        row.tipoTran = s.rewrap ? 112 : 12;
        row.transaction = s.lineVoid.isEmpty() ? 0 : FieldNumber(s.lineVoid);
        row.lot = FieldNumber(s.lotNumber);
        row.article = FieldNumber(s.article);
        row.group = FieldValue(s.group).value_or(0);
        if (serial.isNull())
            LogMissingSerial(row.lot, row.key.receipt);
        InsertSaleRow(ShortCodeRow(row, Generation::From40000));
    });
}

void receiptDate(XmlReaderState& s)
{
    const QString v = s.value;
    s.receiptDateSet = false;
    const auto y = FieldValue(v.mid(2, 2)), m = FieldValue(v.mid(5, 2)), d = FieldValue(v.mid(8, 2));
    const auto h = FieldValue(v.mid(11, 2)), n = FieldValue(v.mid(14, 2));
    if (!y || !m || !d || !h || !n || *h > 23 || *n > 59)
        basic::raiseError(basic::err::TypeMismatch);
    const QDate date(2000 + int(*y), int(*m), int(*d));
    if (!date.isValid())
        basic::raiseError(basic::err::TypeMismatch);
    s.receiptDate = date;
    s.receiptTime = QTime(int(*h), int(*n));
    s.receiptDateSet = true;
}

}  // namespace

void AddReceiptTags(TagTable& t)
{
    using S = XmlReaderState;
    // A fault of a receipt's values stays with that receipt (a bad value in its VAT block, after
    // its total, is no fault of the next receipt).
    const auto receiptBounds = [](bool opening) {
        return [opening](S& s) {
            s.inReceipt = opening;
            s.receiptFault.clear();
        };
    };
    Chain(t, QStringLiteral("<taf"), receiptBounds(true));
    Chain(t, QStringLiteral("</taf>"), receiptBounds(false));
    Chain(t, QStringLiteral("<receipt_date>"), [](S& s) { s.receiptDateSet = false; });
    Chain(t, QStringLiteral("</receipt_date>"), receiptDate);
    Chain(t, QStringLiteral("</lot_id>"), shortCodeWeighing);
    Chain(t, QStringLiteral("</taf_registration>"), salesLine);
    Chain(t, QStringLiteral("</taf_total>"), receiptTotal);
}

}  // namespace talvero::answers::xml
