/*
 * Makes up a day's sales from the articles the scales hold and answers sales requests from that
 * one set. Articles are grouped by department, drawn into receipts and kept in ScaleMemory as JSON
 * under day, seed and pack rule. GeneratedReceipts is the way in: it draws a day only when nothing
 * is kept for it, and gives nothing for a cleared day. The answer functions only sum or lay out
 * those receipts, so totals and receipt lines agree.
 */
#include "SaleGenerator.h"

#include "ScaleClock.h"
#include "ScaleMemory.h"
#include "ScaleRecordFields.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <map>

namespace talvero::scalesim {

namespace {
// Pads with zeros but does not cut: 7 in width 4 gives 0007, while 12345 stays five digits and
// would push the later fields of the line one place on.
QString digits(qint64 value, int width) { return QString::number(value).rightJustified(width, QLatin1Char('0')); }

QString header(int command, const QString& department)
{
    return QLatin1Char('0') + digits(command, 5) + QStringLiteral("0000") + department + QStringLiteral("00");
}

struct Sums {
    qint64 amount = 0, weight = 0, items = 0, customers = 0;
    QString description;
    // Amount, weight, items and margin (a quarter of the amount), 11 digits each.
    QString figures() const
    {
        return digits(amount, 11) + digits(weight, 11) + digits(items, 11) + digits(amount / 4, 11);
    }
    // Leaves customers alone, as that counts receipts and not lines. The description is the last
    // line's, so it has meaning only in a sum over one article.
    void add(const SoldLine& l)
    {
        amount += l.amount;
        weight += l.weight;
        ++items;
        description = l.description;
    }
};

// The articles the scales hold: text records 207, else the XML article elements.
QList<SoldLine> articles(const ScaleMemory& memory)
{
    QList<SoldLine> list;
    // Fields are cut from fixed places in the body and padded, so a short body still gives a
    // 20-character description and a four-digit group. Weight, amount and short code stay 0 until
    // drawReceipts fills them.
    for (const StoredRecord& r : memory.records(207, QStringLiteral("0000"), QStringLiteral("00")))
        list.append({r.department, r.key.toInt(), r.body.mid(19, 20).leftJustified(20, QLatin1Char(' ')),
                     r.body.mid(181, 4).leftJustified(4, QLatin1Char('0')), 0, 0, 0, r.body.mid(135, 1).toInt()});
    static const QRegularExpression child(QStringLiteral("^<([a-z_0-9]+)>(.*)</\\1>$"));
    for (const QStringList& children : memory.elements(QStringLiteral("article"), QStringLiteral("0"))) {
        QHash<QString, QString> values;
        for (const QString& line : children)
            if (const auto m = child.match(line); m.hasMatch())
                values.insert(m.captured(1), m.captured(2));
        list.append({digits(values.value(QStringLiteral("department_no")).toInt(), 4),
                     values.value(QStringLiteral("plu_no")).toInt(),
                     values.value(QStringLiteral("name")).left(20).leftJustified(20, QLatin1Char(' ')),
                     digits(values.value(QStringLiteral("article_group_no")).toInt(), 4), 0, 0, 0,
                     values.value(QStringLiteral("vat1_no")).toInt()});
    }
    return list;
}

// The map sorts by department and keeps each department's articles in their order. drawReceipts
// depends on both: it numbers receipts by the first and picks articles by the second.
std::map<QString, QList<SoldLine>> byDepartment(const QList<SoldLine>& list)
{
    std::map<QString, QList<SoldLine>> map;
    for (const SoldLine& l : list)
        map[l.department].append(l);
    return map;
}

// Reads ddMMyy from the start of the body: 150324 is 15 March 2024. A short body, six zeros or an
// impossible day such as 310224 gives the scales' day.
QDate askedDay(const RecordFields& request, const ScaleMemory& memory)
{
    const QString asked = request.body.left(6);
    if (asked.size() < 6 || asked == QStringLiteral("000000"))
        return ScalesDay(memory);
    const QDate day(2000 + asked.mid(4, 2).toInt(), asked.mid(2, 2).toInt(), asked.left(2).toInt());
    return day.isValid() ? day : ScalesDay(memory);
}

QList<SoldLine> soldToday(const ScaleMemory& memory, const SalesSeed& sales)
{
    QList<SoldLine> sold;
    for (const GeneratedReceipt& r : GeneratedReceipts(memory, sales, ScalesDay(memory)))
        sold << r.lines;
    return sold;
}
}  // namespace

qint64 GeneratedReceipt::weight() const
{
    qint64 sum = 0;
    for (const SoldLine& l : lines)
        sum += l.weight;
    return sum;
}

qint64 GeneratedReceipt::amount() const
{
    qint64 sum = 0;
    for (const SoldLine& l : lines)
        sum += l.amount;
    return sum;
}

namespace {
QList<GeneratedReceipt> drawReceipts(const ScaleMemory& memory, const SalesSeed& sales, const QDate& day)
{
    QList<GeneratedReceipt> receipts;
    int number = 0;
    for (const auto& [department, list] : byDepartment(articles(memory))) {
        // The first half takes articles 0, 2 and 4 of the department, the second 1, 3 and 5; a
        // seventh article is not sold.
        for (int half = 0; half < 2; ++half) {
            GeneratedReceipt r;
            // The number is used up even when the receipt stays empty and is dropped: if the first
            // department has one article, it yields only receipt 1 and the next department starts
            // at 3.
            r.number = ++number;
            r.department = department;
            r.day = day;
            // Receipt 1 gets 1007, receipt 9 gets 1803 and receipt 10 gets 0910, so times do not
            // rise with the numbers.
            r.time = digits(9 + number % 10, 2) + digits((number * 7) % 60, 2);
            for (qsizetype i = half; i < list.size() && r.lines.size() < 3; i += 2) {
                SoldLine l = list[i];
                // Each line has its own generator, seeded from the network's seed, department,
                // article, day and receipt number, so its figures do not depend on draws made for
                // other lines. Weight must be drawn before the price factor, or the same seed
                // gives other sales.
                QRandomGenerator random(static_cast<quint32>(sales.seed) ^ qHash(department + QString::number(l.plu))
                                        ^ static_cast<quint32>(day.toJulianDay() * 7919 + number));
                l.weight = random.bounded(200, 20000);
                // The factor is 5 to 39, as the upper bound is left out, and the division comes
                // last: weight 1234 with factor 7 gives 8638 / 10 = 863.
                l.amount = l.weight * random.bounded(5, 40) / 10;
                l.shortCode = (r.lines.size() % 2 == 0) ? 1 + (number % 2) : 0;
                r.lines << l;
            }
            // The copy is made after drawing, so both packs have equal weight and amount. It takes
            // a receipt of at least two lines, as the first is from a lot. The break is essential:
            // the copy has short code 0 too, and the loop would go on copying it without end.
            if (sales.equalPacks && number == 1)
                for (qsizetype i = 0; i < r.lines.size(); ++i)
                    if (r.lines[i].shortCode == 0) {
                        r.lines.insert(i + 1, r.lines[i]);
                        break;
                    }
            if (!r.lines.isEmpty())
                receipts << r;
        }
    }
    return receipts;
}

// The day is left out, since the key the text is kept under holds it. The names must match those
// keptReceipts reads, where a missing one would turn into 0 or an empty text.
QString keptText(const QList<GeneratedReceipt>& receipts)
{
    QJsonArray all;
    for (const GeneratedReceipt& r : receipts) {
        QJsonArray lines;
        for (const SoldLine& l : r.lines)
            lines.append(QJsonObject{{"department", l.department}, {"plu", l.plu}, {"description", l.description},
                                     {"group", l.group}, {"weight", l.weight}, {"amount", l.amount},
                                     {"shortCode", l.shortCode}, {"vat", l.vat}});
        all.append(QJsonObject{{"number", r.number}, {"department", r.department}, {"time", r.time}, {"lines", lines}});
    }
    return QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Compact));
}

// The values fill SoldLine and GeneratedReceipt by position, so a change in the order of their
// members must be followed here. Text that is not JSON gives no receipts.
QList<GeneratedReceipt> keptReceipts(const QString& text, const QDate& day)
{
    QList<GeneratedReceipt> receipts;
    for (const QJsonValue& value : QJsonDocument::fromJson(text.toUtf8()).array()) {
        const QJsonObject o = value.toObject();
        GeneratedReceipt r{o["number"].toInt(), o["department"].toString(), day, o["time"].toString(), {}};
        for (const QJsonValue& line : o["lines"].toArray()) {
            const QJsonObject l = line.toObject();
            r.lines.append({l["department"].toString(), l["plu"].toInt(), l["description"].toString(),
                            l["group"].toString(), l["weight"].toInteger(), l["amount"].toInteger(),
                            l["shortCode"].toInt(), l["vat"].toInt()});
        }
        receipts << r;
    }
    return receipts;
}
}  // namespace

QList<GeneratedReceipt> GeneratedReceipts(const ScaleMemory& memory, const SalesSeed& sales, const QDate& day)
{
    // Comes before the kept text is looked up, so a cleared day stays empty even if its sales are
    // still kept.
    if (const QDate cleared = memory.salesClearedThrough(); cleared.isValid() && day <= cleared)
        return {};  // the memory clear took them
    // Another seed or pack rule is another day of sales.
    const QString key = QStringLiteral("%1 %2 %3").arg(day.toString(Qt::ISODate)).arg(sales.seed).arg(sales.equalPacks);
    if (QString kept = memory.daySales(key); !kept.isEmpty())
        return keptReceipts(kept, day);
    const QList<GeneratedReceipt> drawn = drawReceipts(memory, sales, day);
    if (drawn.isEmpty())
        return drawn;  // nothing to sell yet: the day is drawn when articles come
    memory.keepDaySales(key, keptText(drawn));
    return keptReceipts(memory.daySales(key), day);
}

// The line type goes between the header and a part shared by all lines of the receipt. Receipt 1
// of 15 March 2024 at 1007 in department 0001 on scale 1 has 00011503241007000101010 there.
QStringList ReceiptAnswerLines(const QList<GeneratedReceipt>& receipts, int scale)
{
    QStringList lines;
    for (const GeneratedReceipt& r : receipts) {
        // Operator 01.
        const QString common = digits(r.number, 4) + r.day.toString(QStringLiteral("ddMMyy")) + r.time + r.department
            + digits(scale, 2) + QStringLiteral("01") + QLatin1Char('0');
        for (const SoldLine& l : r.lines) {
            // Sale kind 0 (a weighed article), price type 0.
            lines << header(512, r.department) + QStringLiteral("001") + common + QStringLiteral("00")
                    + digits(l.plu, 6) + digits(l.weight, 11) + digits(l.amount, 11);
            if (l.shortCode > 0)
                lines << header(512, r.department) + QStringLiteral("012") + common + digits(l.shortCode, 3)
                        + digits(l.plu, 6) + digits(l.weight, 7) + digits(1, 7) + l.description.trimmed();
        }
        lines << header(512, r.department) + QStringLiteral("003") + common + QLatin1Char('1')
                + digits(r.lines.size(), 11) + digits(r.weight(), 11) + digits(r.amount(), 11);
    }
    return lines;
}

QStringList SalesAnswer(const RecordFields& request, const ScaleMemory& memory, const SalesSeed& sales)
{
    // Command 512 may ask for another day and reads its receipts itself; fetching today's here
    // could also draw and keep a day nobody asked for.
    const QList<SoldLine> sold = request.command == 512 ? QList<SoldLine>() : soldToday(memory, sales);
    QStringList lines;
    switch (request.command) {
    case 400: {
        std::map<QString, Sums> sums;
        for (const GeneratedReceipt& r : GeneratedReceipts(memory, sales, ScalesDay(memory))) {
            for (const SoldLine& l : r.lines)
                sums[r.department].add(l);
            ++sums[r.department].customers;
        }
        for (const auto& [department, s] : sums)
            lines << header(400, department) + s.figures() + digits(s.customers, 11);
        break;
    }
    case 404: {
        // Every receipt is of operator 01.
        const QString code = request.body.left(2);
        Sums s;
        if (code == QStringLiteral("01"))
            for (const SoldLine& l : sold)
                s.add(l);
        lines << header(404, QStringLiteral("0000")) + code + s.figures().left(33);
        break;
    }
    case 411: {
        const QString code = request.body.left(2);
        qint64 amount = 0;
        bool any = false;
        for (const SoldLine& l : sold)
            if (l.vat == code.toInt()) {
                amount += l.amount;
                any = true;
            }
        if (any)
            lines << header(411, QStringLiteral("0000")) + code + digits(amount, 11);
        break;
    }
    case 408:
    case 505: {
        // Both commands sum by article within department. Only 505 puts a 000 line before each
        // department and the type 001 in its article lines; a line of 408 has no type.
        std::map<QString, std::map<int, Sums>> sums;
        for (const SoldLine& l : sold)
            sums[l.department][l.plu].add(l);
        for (const auto& [department, articles] : sums) {
            if (request.command == 505)
                lines << header(505, department) + QStringLiteral("000") + department + QString(20, QLatin1Char(' '));
            for (const auto& [plu, s] : articles)
                lines << header(request.command, department) + (request.command == 505 ? QStringLiteral("001") : QString())
                        + digits(plu, 6) + QString(13, QLatin1Char(' ')) + s.description + s.figures();
        }
        break;
    }
    case 502: {
        std::map<QString, Sums> sums;
        for (const SoldLine& l : sold)
            sums[l.department].add(l);
        for (const auto& [department, s] : sums) {
            lines << header(502, QStringLiteral("0000")) + QStringLiteral("000") + department
                    + QStringLiteral("REPARTO ").append(department).leftJustified(20, QLatin1Char(' '));
            lines << header(502, QStringLiteral("0000")) + QStringLiteral("001") + s.figures();
        }
        break;
    }
    case 504: {
        std::map<QString, Sums> sums;
        // Joins department and group into one sorting key, split again at four characters below:
        // 00010012 is department 0001, group 0012. This needs departments of exactly four digits.
        for (const SoldLine& l : sold)
            sums[l.department + l.group].add(l);
        for (const auto& [key, s] : sums) {
            lines << header(504, key.left(4)) + QStringLiteral("000") + key.mid(4);
            lines << header(504, key.left(4)) + QStringLiteral("0011") + s.figures();
        }
        break;
    }
    case 512: lines << ReceiptAnswerLines(GeneratedReceipts(memory, sales, askedDay(request, memory)), sales.scale); break;
    default: break;
    }
    return lines;
}

QString ShortCodeTotals(const QString& department, const QString& shortCode, const ScaleMemory& memory,
                        const SalesSeed& sales)
{
    qint64 weight = 0, units = 0;
    QString first, last;
    // Covers the sales of all departments; the one passed in only goes into the answer. Requiring
    // a code above 0 keeps lines sold without a lot out.
    for (const GeneratedReceipt& r : GeneratedReceipts(memory, sales, ScalesDay(memory)))
        for (const SoldLine& l : r.lines)
            if (l.shortCode == shortCode.toInt() && l.shortCode > 0) {
                weight += l.weight;
                ++units;
                const QString at = r.day.toString(QStringLiteral("ddMMyy")) + r.time;
                // Times alone are compared, as all receipts are of one day. Receipts come in
                // number order and not by time: receipt 10 at 0910 is earlier than receipt 9 at
                // 1803.
                if (first.isEmpty() || r.time < first.right(4))
                    first = at;
                if (last.isEmpty() || r.time > last.right(4))
                    last = at;
            }
    const QString none(10, QLatin1Char('0'));
    return QStringLiteral("000289") + QStringLiteral("0002") + department + QStringLiteral("00") + shortCode
        + digits(weight, 7) + digits(units, 7) + (first.isEmpty() ? none : first) + (last.isEmpty() ? none : last);
}

QStringList XmlReceipts(const ScaleMemory& memory, const SalesSeed& sales)
{
    QStringList xml;
    const auto tag = [](const char* name, const QString& value) {
        return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(name), value);
    };
    for (const GeneratedReceipt& r : GeneratedReceipts(memory, sales, ScalesDay(memory))) {
        const QString department = QString::number(r.department.toInt());
        xml << QStringLiteral("<taf mode=\"readall\">") << tag("receipt_no", QString::number(r.number))
            << tag("booking_department_no", department) << tag("department_no", department)
            << tag("device_no", QString::number(sales.scale)) << tag("operator_no", QStringLiteral("1"))
            << tag("receipt_date", r.day.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('T') + r.time.left(2)
                                       + QLatin1Char(':') + r.time.right(2) + QStringLiteral(":00"))
            << tag("sales_type", QStringLiteral("0"));
        int sequence = 0;
        for (const SoldLine& l : r.lines) {
            xml << QStringLiteral("<taf_registration>") << tag("plu_no", QString::number(l.plu))
                << tag("name", l.description.trimmed()) << tag("weight", QString::number(l.weight))
                << tag("number_of_items", QStringLiteral("0")) << tag("amount", QString::number(l.amount))
                << tag("sequence_no", QString::number(++sequence));
            if (l.shortCode > 0)
                xml << tag("lot_id", QStringLiteral("X:%1").arg(l.shortCode));
            xml << QStringLiteral("</taf_registration>");
        }
        xml << QStringLiteral("<taf_total>") << tag("weight", QString::number(r.weight()))
            << tag("number_of_items", QString::number(r.lines.size())) << tag("amount", QString::number(r.amount()))
            << QStringLiteral("</taf_total>");
        // The map gives one taf_vat per code in rising order, and together they add up to the
        // amount in taf_total.
        std::map<int, qint64> byVat;
        for (const SoldLine& l : r.lines)
            byVat[l.vat] += l.amount;
        for (const auto& [vat, amount] : byVat)
            xml << QStringLiteral("<taf_vat>") << tag("vat_no", QString::number(vat)) << tag("amount", QString::number(amount))
                << QStringLiteral("</taf_vat>");
        xml << tag("error_no", QStringLiteral("0")) << QStringLiteral("</taf>");
    }
    return xml;
}

}  // namespace talvero::scalesim
