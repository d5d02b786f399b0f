// Master data and code tables read back whose rows are not one plain insert: ingredient texts in
// two parts, receipt texts in two records, the advertising line, barcode layouts, tares, VAT
// rates and the traceability columns.
#include "answers/AnswerLine.h"
#include "answers/ReadBackRows.h"
#include "answers/ReceiveTable.h"

#include "records/CommandLayouts.h"
#include "records/TableLayouts.h"
#include "records/TraceLayouts.h"
#include "common/AnsiText.h"
#include "common/TransferLogs.h"
#include "db/Database.h"
#include "platform/basic/Strings.h"
#include "state/AnswerState.h"

#include <exception>

namespace talvero::answers {

namespace {

const QString kCodRep = QStringLiteral("CODREP");
const QString kCodPlu = QStringLiteral("CODPLU");

QString trimEnd(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

QString trimStart(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    return text.mid(start);
}

// The stored ingredient text of an article; nullopt when it has no row.
std::optional<QString> storedIngredients(qint64 department, qint64 article)
{
    db::Recordset rs = db::DbConnection().openRecordset(
        QStringLiteral("SELECT LISTA FROM INGREDIENTI WHERE CODREP = ? AND CODPLU = ?"), false,
        {basic::Variant(department), basic::Variant(article)});
    if (rs.eof())
        return std::nullopt;
    const basic::Variant v = rs[QStringLiteral("LISTA")];
    return v.isNull() ? QString() : v.toString();
}

}  // namespace

// Part "0" replaces the article's text with its own (blanks at the start dropped); part "1"
// appends its text to the stored one as it stands and the whole is trimmed at its end, so the
// blank at the join of the two parts is kept.
void Receive209(const QString& line)
{
    if (!CarriesRow(line))
        return;
    ReceivedFields f(line, records::Layout209First());
    const qint64 department = f.number(kCodRep), article = f.number(kCodPlu);
    const QString part = f.raw(QStringLiteral("part"));
    const QString text = f.raw(QStringLiteral("LISTA")).replace(common::AnsiChar(210), QStringLiteral("|"));
    ReceivedRow row{QStringLiteral("INGREDIENTI"), {}, {kCodRep, kCodPlu}};
    row.set(kCodRep, department).set(kCodPlu, article);
    if (part == QLatin1String("0")) {
        row.set(QStringLiteral("LISTA"), trimStart(text)).set(QStringLiteral("FLAG"), 0);
        if (f.ok() && !ReadBackByKey(row))
            return;
    } else if (part == QLatin1String("1")) {
        std::optional<QString> stored;
        if (f.ok()) {
            try {
                // The rest of a text still to send: its first part was left, and so is this one.
                if (StoredRowOf(QStringLiteral("INGREDIENTI"),
                                db::Sql("CODREP = %1 AND CODPLU = %2").number(department).number(article).sql())
                    == StoredRow::Unsent)
                    return;
                stored = storedIngredients(department, article);
            } catch (const std::exception&) {
                return;
            }
        }
        if (f.ok() && !stored)
            return;  // no first part to continue
        row.update = true;
        row.set(QStringLiteral("LISTA"), trimEnd(stored.value_or(QString()) + text));
    } else {
        f.fail(QStringLiteral("parte non valida"));
    }
    StoreReceived(f, {row}, {QStringLiteral("INGREDIENTI")});
}

void Receive211(const QString& line)
{
    if (!CarriesRow(line))
        return;
    const bool footer = line.mid(16, 1) == QLatin1String("1");
    ReceivedFields f(line, records::Layout211(footer));
    const qint64 kind = f.number(QStringLiteral("line"));
    const QString text = f.text(footer ? QStringLiteral("FOOTER") : QStringLiteral("HEADER"));
    const qint64 department = f.number(kCodRep);
    if (!f.ok()) {
        StoreReceived(f, {}, {});
        return;
    }
    if (kind == 0) {
        ReceiptHeaderText = text;
    } else if (kind == 1) {
        ReceivedRow row{QStringLiteral("TESTOSCO"), {}, {}};
        row.set(kCodRep, department)
            .set(QStringLiteral("HEADER"), ReceiptHeaderText)
            .set(QStringLiteral("FOOTER"), text);
        StoreReceived(f, {row}, {QStringLiteral("TESTOSCO")});
        ReceiptHeaderText.clear();
    }
}

void Receive213(const QString& line)
{
    if (!CarriesRow(line))
        return;
    ReceivedFields f(line, records::Layout213Write());
    ReceivedRow row{QStringLiteral("REPARTI"), {}, {kCodRep}, true};
    row.set(kCodRep, f.number(kCodRep)).set(QStringLiteral("DESSCO1"), basic::Trim(f.text(QStringLiteral("DESSCO1"))));
    StoreReceived(f, {row}, {});
}

void Receive214(const QString& line)
{
    if (!CarriesRow(line))
        return;
    ReceivedFields f(line, records::Layout214());
    const QString pattern = f.text(QStringLiteral("DESEAN"));
    if (f.ok() && basic::Trim(pattern).isEmpty())
        return;
    ReceivedRow row{QStringLiteral("CODICIEAN"), {}, {}};
    row.set(kCodRep, f.number(kCodRep))
        .set(QStringLiteral("CODEAN"), f.text(QStringLiteral("CODEAN")))
        .set(QStringLiteral("DESEAN"), pattern)
        .set(QStringLiteral("FLAG"), 0);
    StoreReceived(f, {row}, {QStringLiteral("CODICIEAN")});
}

// A tare of weight 0 is a deleted tare: its row goes and nothing takes its place.
void Receive215(const QString& line)
{
    if (!CarriesRow(line))
        return;
    ReceivedFields f(line, records::Layout215Write());
    const qint64 weight = f.number(QStringLiteral("TARAW"));
    ReceivedRow row{QStringLiteral("TARA"), {}, {kCodRep, QStringLiteral("CODTARA")}};
    row.set(kCodRep, f.number(kCodRep)).set(QStringLiteral("CODTARA"), f.number(QStringLiteral("CODTARA")));
    if (weight > 0)
        row.set(QStringLiteral("TARAW"), weight).set(QStringLiteral("FLAG"), 0);
    else
        row.deleteOnly = true;
    StoreReceived(f, {row}, {QStringLiteral("TARA")});
}

// The rate with its hundredths: 2205 is 22.05.
void Receive218(const QString& line)
{
    if (!CarriesRow(line))
        return;
    ReceivedFields f(line, records::Layout218());
    const qint64 hundredths = f.number(QStringLiteral("PERIVA"));
    const double rate = static_cast<double>(hundredths / 100) + static_cast<double>(hundredths % 100) / 100.0;
    ReceivedRow row{QStringLiteral("IVA"), {}, {QStringLiteral("CODIVA")}};
    row.set(QStringLiteral("CODIVA"), f.number(QStringLiteral("CODIVA")))
        .set(QStringLiteral("DESIVA"), QStringLiteral("IVA"))
        .set(QStringLiteral("PERIVA"), static_cast<float>(rate));
    StoreReceived(f, {row}, {QStringLiteral("IVA")});
}

void Receive269(const QString& line)
{
    if (!CarriesRow(line))
        return;
    ReceivedFields f(line, records::Layout269Write());
    const QString list = f.text(QStringLiteral("TRCDIR"));
    if (f.ok() && LeadingValue(list) <= 0)
        return;
    ReceivedRow row{QStringLiteral("PLUTRC"), {}, {kCodRep, kCodPlu}};
    row.set(kCodRep, f.number(kCodRep))
        .set(kCodPlu, f.number(kCodPlu))
        .set(QStringLiteral("TRCDIR"), list)
        .set(QStringLiteral("FLAG"), 1);
    StoreReceived(f, {row}, {QStringLiteral("PLUTRC")});
}

void Receive270(const QString&) { common::WriteAnswerLog(QStringLiteral("TRC. TESTI: RICEZIONE NON ABILITATA")); }

}  // namespace talvero::answers
