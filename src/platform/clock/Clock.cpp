#include "platform/clock/Clock.h"

#include <QFile>
#include <ctime>
#include <utility>

namespace talvero::clock {

namespace {

Source& source()
{
    static Source current;
    return current;
}

QDateTime wholeSeconds(QDateTime moment)
{
    const QTime t = moment.time();
    moment.setTime(QTime(t.hour(), t.minute(), t.second()));
    return moment;
}

// The local time of the system clock, worked out once a second: each conversion to local time
// reads the time zone again (a look at its file), and a long import asks many times a second.
QDateTime systemNow()
{
    thread_local qint64 second = -1;
    thread_local QDateTime local;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (now != second) {
        local = wholeSeconds(QDateTime::fromSecsSinceEpoch(now));
        second = now;
    }
    return local;
}

}  // namespace

QDateTime Now() { return source() ? wholeSeconds(source()()) : systemNow(); }

QDate Today() { return Now().date(); }

bool UsesSystemClock() { return !source(); }

Source setSource(Source s) { return std::exchange(source(), std::move(s)); }

void PinSystemTimeZone()
{
#if defined(Q_OS_LINUX)
    if (qEnvironmentVariableIsSet("TZ") || !QFile::exists(QStringLiteral("/etc/localtime")))
        return;
    qputenv("TZ", ":/etc/localtime");
    tzset();
#endif
}

}  // namespace talvero::clock
