/*
 * Keeps the scales' date running after it was set: the Kept functions add the computer's date to a
 * clock setting as it is stored, and ScalesDay uses that to work out the present day on the
 * scales.
 */
#include "ScaleClock.h"

#include "ScaleMemory.h"

#include <QRegularExpression>

namespace talvero::scalesim {

namespace {
const QString kSetOn = QStringLiteral("yyyyMMdd");

QString setOnChild() { return QStringLiteral("<set_on>%1</set_on>").arg(QDate::currentDate().toString(kSetOn)); }

// The set date moved on by the days since the setting; invalid when either is unreadable.
QDate movedOn(const QDate& set, const QString& setOn)
{
    const QDate on = QDate::fromString(setOn, kSetOn);
    // Set to 10 March on 1 March, the scales show 13 March when the computer reaches 4 March.
    return set.isValid() && on.isValid() ? set.addDays(on.daysTo(QDate::currentDate())) : QDate();
}
}  // namespace

// ScalesDay reads the added date at position 12, so the body must have at least twelve characters
// before it.
QString KeptClockRecord(const QString& body) { return body.left(12) + QDate::currentDate().toString(kSetOn); }

QStringList KeptClockElement(QStringList children)
{
    children << setOnChild();
    return children;
}

// The first usable setting wins: records of command 238, then date_time elements, then the
// computer's own date.
QDate ScalesDay(const ScaleMemory& memory)
{
    for (const StoredRecord& r : memory.records(238, QStringLiteral("0000"), QStringLiteral("00"))) {
        const QDate set(2000 + r.body.mid(4, 2).toInt(), r.body.mid(2, 2).toInt(), r.body.left(2).toInt());
        if (const QDate day = movedOn(set, r.body.mid(12, 8)); day.isValid())
            return day;
    }
    static const QRegularExpression value(QStringLiteral("^<date_time_value>(\\d{4}-\\d\\d-\\d\\d)T"));
    static const QRegularExpression setOn(QStringLiteral("^<set_on>(\\d{8})</set_on>$"));
    for (const QStringList& children : memory.elements(QStringLiteral("date_time"), QStringLiteral("0"))) {
        QDate set;
        QString on;
        for (const QString& line : children) {
            if (const auto m = value.match(line); m.hasMatch())
                set = QDate::fromString(m.captured(1), Qt::ISODate);
            if (const auto m = setOn.match(line); m.hasMatch())
                on = m.captured(1);
        }
        if (const QDate day = movedOn(set, on); day.isValid())
            return day;
    }
    return QDate::currentDate();
}

}  // namespace talvero::scalesim
