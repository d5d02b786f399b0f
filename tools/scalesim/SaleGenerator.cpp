#include "SaleGenerator.h"

#include "ScaleMemory.h"
#include "ScaleRecordFields.h"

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
    default:
        break;
    }
    return lines;
}

}  // namespace talvero::scalesim
