#include "SaleGenerator.h"

#include "ScaleMemory.h"
#include "ScaleRecordFields.h"

#include <QDate>
#include <QHash>
#include <QRandomGenerator>
#include <map>

namespace talvero::scalesim {

namespace {
QString digits(qint64 value, int width) { return QString::number(value).rightJustified(width, QLatin1Char('0')); }

QString header(int command, const QString& department)
{
    return QLatin1Char('0') + digits(command, 5) + QStringLiteral("0000") + department + QStringLiteral("00");
}

// Amount (cents), weight (grams), items and margin of one seller, always the same for a key.
QString figures(int seed, int command, const QString& key)
{
    QRandomGenerator random(static_cast<quint32>(seed) ^ qHash(key) ^ static_cast<quint32>(command * 7919));
    const qint64 weight = random.bounded(200, 20000);
    const qint64 amount = weight * random.bounded(5, 40) / 10;
    const qint64 items = random.bounded(1, 60);
    const qint64 margin = amount / random.bounded(3, 6);
    return digits(amount, 11) + digits(weight, 11) + digits(items, 11) + digits(margin, 11);
}

struct Article {
    QString department, code, description, group;
};

QList<Article> articles(const ScaleMemory& memory)
{
    QList<Article> list;
    for (const StoredRecord& r : memory.records(207, QStringLiteral("0000"), QStringLiteral("00")))
        list.append({r.department, r.key, r.body.mid(19, 20).leftJustified(20, QLatin1Char(' ')),
                     r.body.mid(181, 4).leftJustified(4, QLatin1Char('0'))});
    return list;
}
// One receipt per department of the day asked for (today for "000000"): a line per article sold
// (type 001) and the receipt's total line (type 003), scale 01, operator 01.
QStringList receipts(const RecordFields& request, const std::map<QString, QList<Article>>& byDepartment, int seed)
{
    const QString asked = request.body.left(6);
    const QString day = asked == QStringLiteral("000000") || asked.size() < 6
        ? QDate::currentDate().toString(QStringLiteral("ddMMyy"))
        : asked;
    QStringList lines;
    int receipt = 0;
    for (const auto& [department, list] : byDepartment) {
        ++receipt;
        const QString common =
            digits(receipt, 4) + day + QStringLiteral("1030") + department + QStringLiteral("0101") + QLatin1Char('0');
        qint64 totalWeight = 0, totalAmount = 0;
        for (const Article& a : list.mid(0, 3)) {
            const QString f = figures(seed, 512, day + a.department + a.code);
            const qint64 amount = f.left(11).toLongLong(), weight = f.mid(11, 11).toLongLong();
            totalWeight += weight;
            totalAmount += amount;
            lines << header(512, department) + QStringLiteral("001") + common + QStringLiteral("10") + a.code
                    + digits(weight, 11) + digits(amount, 11);
        }
        lines << header(512, department) + QStringLiteral("003") + common + QLatin1Char('1')
                + digits(qMin<qsizetype>(list.size(), 3), 11) + digits(totalWeight, 11) + digits(totalAmount, 11);
    }
    return lines;
}
}  // namespace

QStringList SalesAnswer(const RecordFields& request, const ScaleMemory& memory, int seed)
{
    QStringList lines;
    const QList<Article> sold = articles(memory);
    std::map<QString, QList<Article>> byDepartment;
    for (const Article& a : sold)
        byDepartment[a.department].append(a);
    switch (request.command) {
    case 404:
    case 411: {
        // One line for the operator or VAT code of the request.
        const QString code = request.body.left(2);
        lines << header(request.command, QStringLiteral("0000")) + code
                + figures(seed, request.command, code).left(request.command == 404 ? 33 : 11);
        break;
    }
    case 408:
        for (const Article& a : sold)
            lines << header(408, a.department) + a.code + QString(13, QLatin1Char(' ')) + a.description
                    + figures(seed, 408, a.department + a.code);
        break;
    case 502:
        for (const auto& [department, list] : byDepartment) {
            lines << header(502, QStringLiteral("0000")) + QStringLiteral("000") + department
                    + QStringLiteral("REPARTO ").append(department).leftJustified(20, QLatin1Char(' '));
            lines << header(502, QStringLiteral("0000")) + QStringLiteral("001") + figures(seed, 502, department);
        }
        break;
    case 504: {
        std::map<QString, bool> groups;
        for (const Article& a : sold)
            groups[a.department + a.group] = true;
        for (const auto& [key, unused] : groups) {
            lines << header(504, key.left(4)) + QStringLiteral("000") + key.mid(4);
            lines << header(504, key.left(4)) + QStringLiteral("0011") + figures(seed, 504, key);
        }
        break;
    }
    case 505:
        for (const auto& [department, list] : byDepartment) {
            lines << header(505, department) + QStringLiteral("000") + department + QString(20, QLatin1Char(' '));
            for (const Article& a : list)
                lines << header(505, department) + QStringLiteral("001") + a.code + QString(13, QLatin1Char(' '))
                        + a.description + figures(seed, 505, a.department + a.code);
        }
        break;
    case 512: lines << receipts(request, byDepartment, seed); break;
    default: break;
    }
    return lines;
}

}  // namespace talvero::scalesim
