#include "platform/basic/Dates.h"

#include "platform/basic/BasicError.h"

#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace talvero::basic {

namespace {

const QDate& dayZero()
{
    static const QDate d(1899, 12, 30);
    return d;
}

constexpr qint64 MsecsPerDay = 86400000;

int fullYear(int year) { return year < 0 || year > 99 ? year : year < 30 ? 2000 + year : 1900 + year; }

// The common form "07/03/2024" read without the general pattern, whose matching costs more than
// the rest of a conversion (a column of dates retyped reads one a row). Nullopt for any other text,
// and for a day the general reading would take otherwise (a year below 100, a day and month that
// fit only the other way round): the general reading decides those.
std::optional<QDateTime> dayMonthYear(const QString& text)
{
    if (text.size() != 10 || text[2] != u'/' || text[5] != u'/')
        return std::nullopt;
    const auto number = [&](qsizetype from, qsizetype length) {
        int value = 0;
        for (qsizetype i = from; i < from + length; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9')
                return -1;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    const int day = number(0, 2), month = number(3, 2), year = number(6, 4);
    if (day < 0 || month < 0 || year < 100)
        return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return QDateTime(date, QTime(0, 0));
}

}  // namespace

long DayNumber(const QDate& date) { return static_cast<long>(dayZero().daysTo(date)); }

QDate DateFromDayNumber(long dayNumber) { return dayZero().addDays(dayNumber); }

double DateToNumber(const QDateTime& dateTime)
{
    const long days = DayNumber(dateTime.date());
    const double fraction = dateTime.time().msecsSinceStartOfDay() / static_cast<double>(MsecsPerDay);
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime DateFromNumber(double number)
{
    if (!(std::abs(number) < 3000000.0))
        raiseError(err::Overflow);
    const double whole = std::trunc(number);
    qint64 ms = std::llround(std::abs(number - whole) * MsecsPerDay);
    qint64 days = static_cast<qint64>(whole);
    if (ms >= MsecsPerDay) {  // a fraction that rounds up to the next midnight
        ms -= MsecsPerDay;
        days += number < 0 ? -1 : 1;
    }
    const QDate date = dayZero().addDays(days);
    if (date.year() < 100 || date.year() > 9999)
        raiseError(err::Overflow);
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

QDate DateSerial(int year, int month, int day)
{
    const int y = fullYear(year);
    const int m0 = month - 1;
    const int carry = m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
    const QDate first(y + carry, m0 - carry * 12 + 1, 1);
    const QDate result = first.isValid() ? first.addDays(static_cast<qint64>(day) - 1) : QDate();
    if (!result.isValid() || result.year() < 100 || result.year() > 9999)
        raiseError(err::InvalidProcedureCall);
    return result;
}

QString DateText(const QDateTime& dateTime)
{
    const QString date = dateTime.date().toString(QStringLiteral("dd/MM/yyyy"));
    const QString time = dateTime.time().toString(QStringLiteral("HH:mm:ss"));
    if (dateTime.date() == dayZero())
        return time;
    if (dateTime.time().msecsSinceStartOfDay() == 0)
        return date;
    return date + u' ' + time;
}

QDateTime parseRegionalDate(const QString& text)
{
    static const QRegularExpression datePart(QStringLiteral(R"(^(\d{1,4})([/.-])(\d{1,2})\2(\d{1,4})(?:\s+|$))"));
    static const QRegularExpression timePart(QStringLiteral(R"(^(\d{1,2})[:.](\d{1,2})(?:[:.](\d{1,2}))?$)"));
    if (const std::optional<QDateTime> common = dayMonthYear(text))
        return *common;
    QString rest = text.trimmed();
    QDate date = dayZero();
    bool hasDate = false;
    if (const auto m = datePart.match(rest); m.hasMatch()) {
        const int a = m.captured(1).toInt(), b = m.captured(3).toInt(), c = m.captured(4).toInt();
        if (m.captured(1).size() > 2 && m.captured(4).size() <= 2)
            date = QDate(a, b, c);  // year first
        else if (m.captured(1).size() <= 2 && m.captured(4).size() != 3) {
            date = QDate(fullYear(c), b, a);
            if (!date.isValid())
                date = QDate(fullYear(c), a, b);
        } else
            date = QDate();
        if (!date.isValid() || date.year() < 100)
            return {};
        hasDate = true;
        rest = rest.mid(m.capturedLength()).trimmed();
    }
    QTime time(0, 0);
    if (!rest.isEmpty()) {
        const auto m = timePart.match(rest);
        if (!m.hasMatch())
            return {};
        time = QTime(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (!time.isValid())
            return {};
    } else if (!hasDate) {
        return {};
    }
    return QDateTime(date, time);
}

}  // namespace talvero::basic
