#include "LotRecords.h"

#include "ScaleMemory.h"
#include "ScaleRecordFields.h"
#include "SimConfig.h"

#include <QDate>
#include <QRandomGenerator>

namespace talvero::scalesim {

namespace {
QString digits(qint64 value, int width) { return QString::number(value).rightJustified(width, QLatin1Char('0')); }
}  // namespace

bool IsLotRequest(const RecordFields& f) { return f.command == 289; }

QString ShortCodeTotals(const QString& department, const QString& shortCode, int seed)
{
    QRandomGenerator random(static_cast<quint32>(seed) ^ qHash(department + shortCode) ^ 289u);
    const qint64 weight = random.bounded(100, 50000);
    const qint64 units = random.bounded(1, 80);
    const QDate day = QDate::currentDate();
    const QString first = day.toString(QStringLiteral("ddMMyy")) + digits(random.bounded(7, 12), 2) + QStringLiteral("00");
    const QString last = day.toString(QStringLiteral("ddMMyy")) + digits(random.bounded(12, 20), 2) + QStringLiteral("30");
    return QStringLiteral("000289") + QStringLiteral("0002") + department + QStringLiteral("00") + shortCode
        + digits(weight, 7) + digits(units, 7) + first + last;
}

QStringList AnswerLotRequest(const QString& record, const RecordFields& f, const SimConfig& config,
                             ScaleMemory& memory)
{
    if (f.operation == QStringLiteral("0002"))
        return {ShortCodeTotals(f.department, f.key, config.seed)};
    if (f.isDelete())
        memory.store({f.command, f.department, f.scale, f.key, f.body});
    return {record.left(6) + QLatin1Char('0') + record.mid(7, 9) + f.key};
}

bool IsLotElement(const QString& element)
{
    return element == QStringLiteral("proof_of_origin_lot") || element == QStringLiteral("proof_of_origin_type_definition");
}

bool IsLotKeyChild(const QString& child)
{
    return child == QStringLiteral("proof_of_origin_type") || child == QStringLiteral("lot_id");
}

}  // namespace talvero::scalesim
