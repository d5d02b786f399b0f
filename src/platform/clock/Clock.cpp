#include "platform/clock/Clock.h"

#include <utility>

namespace talvero::clock {

namespace {
Source& source()
{
    static Source current;
    return current;
}
}  // namespace

QDateTime Now()
{
    QDateTime now = source() ? source()() : QDateTime::currentDateTime();
    const QTime t = now.time();
    now.setTime(QTime(t.hour(), t.minute(), t.second()));
    return now;
}

QDate Today() { return Now().date(); }

bool UsesSystemClock() { return !source(); }

Source setSource(Source s) { return std::exchange(source(), std::move(s)); }

}  // namespace talvero::clock
