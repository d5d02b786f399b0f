#include "platform/clock/FixedClock.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace talvero::clock;

TEST(Clock, FixedClockPinsNowAndTodayAndMovesOn)
{
    const QDateTime moment(QDate(2026, 12, 20), QTime(23, 59, 58));
    {
        FixedClock fixed(moment);
        EXPECT_EQ(Now(), moment);
        fixed.advanceSeconds(3);
        EXPECT_EQ(Now(), QDateTime(QDate(2026, 12, 21), QTime(0, 0, 1)));
        EXPECT_EQ(Today(), QDate(2026, 12, 21));
    }
    EXPECT_GT(Today().year(), 2000);  // the system clock is back
    EXPECT_NE(Now(), QDateTime(QDate(2026, 12, 21), QTime(0, 0, 1)));
}

TEST(Clock, NestedFixedClockGivesBackTheOuterOne)
{
    const QDateTime outer(QDate(2026, 3, 1), QTime(8, 0));
    FixedClock first(outer);
    {
        FixedClock second(QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
        EXPECT_EQ(Today(), QDate(2027, 1, 1));
    }
    EXPECT_EQ(Now(), outer);
}

TEST(Clock, NowHasWholeSeconds)
{
    FixedClock fixed(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 678)));
    EXPECT_EQ(Now().time(), QTime(3, 4, 5));
}

// The zone is pinned only where TZ is unset, and local times read the same once it is.
TEST(Clock, PinningTheTimeZoneKeepsLocalTimesAndATzAlreadySet)
{
    const QByteArray was = qgetenv("TZ");
    const bool wasSet = qEnvironmentVariableIsSet("TZ");
    const auto epochs = [] {
        return QList<qint64>{QDateTime(QDate(2026, 1, 15), QTime(12, 0)).toMSecsSinceEpoch(),
                             QDateTime(QDate(2026, 7, 15), QTime(12, 0)).toMSecsSinceEpoch()};
    };
    qunsetenv("TZ");
    const QList<qint64> before = epochs();
    PinSystemTimeZone();
    EXPECT_EQ(qgetenv("TZ"),
              QFile::exists(QStringLiteral("/etc/localtime")) ? QByteArray(":/etc/localtime") : QByteArray());
    EXPECT_EQ(epochs(), before);
    for (const QByteArray& set : {QByteArray("Europe/Rome"), QByteArray()}) {
        qputenv("TZ", set);
        PinSystemTimeZone();
        EXPECT_EQ(qgetenv("TZ"), set);
        EXPECT_TRUE(qEnvironmentVariableIsSet("TZ"));
    }
    if (wasSet)
        qputenv("TZ", was);
    else
        qunsetenv("TZ");
}
