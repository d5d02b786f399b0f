#include "db/DateText.h"

#include <QRegularExpression>
#include <QStringList>

namespace talvero::db {

namespace {

const QDate kDayZero(1899, 12, 30);

bool digitsAt(QStringView text, qsizetype from, qsizetype count)
{
    for (qsizetype i = from; i < from + count; ++i)
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))  // as the general rules read numbers
            return false;
    return true;
}
int numberAt(QStringView text, qsizetype from, qsizetype count)
{
    int n = 0;
    for (qsizetype i = from; i < from + count; ++i)
        n = n * 10 + text[i].digitValue();
    return n;
}

int fullYear(const QString& text)
{
    const int y = text.toInt();
    if (text.size() > 2)
        return y;
    return y < 30 ? 2000 + y : 1900 + y;  // two-digit years as the old engine read them
}

std::optional<QTime> parseTime(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})[:.](\\d{1,2})(?:[:.](\\d{1,2}))?$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QTime t(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).isEmpty() ? 0 : m.captured(3).toInt());
    if (!t.isValid())
        return std::nullopt;
    return t;
}

std::optional<QDateTime> combine(const QDate& date, const QString& timeText)
{
    if (!date.isValid())
        return std::nullopt;
    QTime time(0, 0);
    if (!timeText.isEmpty()) {
        const auto t = parseTime(timeText);
        if (!t)
            return std::nullopt;
        time = *t;
    }
    return QDateTime(date, time, Qt::UTC);  // fields only: no zone read, no daylight-saving gap
}

// Splits "date time" and the date at '/' or '-'.
bool splitDate(const QString& text, QStringList& parts, QString& timeText)
{
    const QString trimmed = text.simplified();
    const int blank = trimmed.indexOf(QLatin1Char(' '));
    const QString datePart = blank < 0 ? trimmed : trimmed.left(blank);
    timeText = blank < 0 ? QString() : trimmed.mid(blank + 1);
    static const QRegularExpression sep(QStringLiteral("[/-]"));
    parts = datePart.split(sep);
    if (parts.size() != 3)
        return false;
    for (const QString& p : parts) {
        bool ok = false;
        p.toInt(&ok);
        if (!ok || p.isEmpty())
            return false;
    }
    return true;
}

}  // namespace

QString isoDateText(const QDateTime& value)
{
    const QDate d = value.date();
    const QTime t = value.time();
    if (!d.isValid() || d.year() < 0 || d.year() > 9999)
        return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QString out(19, QLatin1Char('-'));
    QChar* c = out.data();
    const auto put = [&c](int value, int digits) {
        for (int i = digits - 1; i >= 0; --i, value /= 10)
            c[i] = QLatin1Char(char('0' + value % 10));
        c += digits + 1;
    };
    put(d.year(), 4);
    put(d.month(), 2);
    put(d.day(), 2);
    put(t.hour(), 2);
    put(t.minute(), 2);
    put(t.second(), 2);
    out[10] = QLatin1Char(' ');
    out[13] = out[16] = QLatin1Char(':');
    return out;
}

std::optional<QDateTime> parseIsoDate(const QString& text)
{
    // Fast path for the stored form.
    if (text.size() == 19 && text[4] == QLatin1Char('-') && text[7] == QLatin1Char('-') && text[10] == QLatin1Char(' ')
        && text[13] == QLatin1Char(':') && text[16] == QLatin1Char(':')) {
        // Its digits read in place; any other characters as the number reading takes them.
        const auto field = [&text](qsizetype from, qsizetype count) {
            return digitsAt(text, from, count) ? numberAt(text, from, count) : text.mid(from, count).toInt();
        };
        const QDate d(field(0, 4), field(5, 2), field(8, 2));
        const QTime t(field(11, 2), field(14, 2), field(17, 2));
        if (d.isValid() && t.isValid())
            return QDateTime(d, t);
        return std::nullopt;
    }
    if (text.size() == 10 && text[4] == QLatin1Char('-') && text[7] == QLatin1Char('-')) {
        const QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            return QDateTime(d, QTime(0, 0));
    }
    return std::nullopt;
}

namespace {
// The forms the program writes itself, yyyy-mm-dd (or yyyy/mm/dd, the old engine's) and hh:mm,
// read without the general rules, which read them the same.
bool dateSeparator(QChar c) { return c == QLatin1Char('-') || c == QLatin1Char('/'); }
bool writtenDate(QStringView text)
{
    return text.size() == 10 && dateSeparator(text[4]) && dateSeparator(text[7]) && digitsAt(text, 0, 4)
        && digitsAt(text, 5, 2) && digitsAt(text, 8, 2)
        && QDate::isValid(numberAt(text, 0, 4), numberAt(text, 5, 2), numberAt(text, 8, 2));
}
bool writtenTime(QStringView text)
{
    return text.size() == 5 && text[2] == QLatin1Char(':') && digitsAt(text, 0, 2) && digitsAt(text, 3, 2)
        && QTime::isValid(numberAt(text, 0, 2), numberAt(text, 3, 2), 0);
}
std::optional<QDateTime> writtenForm(const QString& text)
{
    if (writtenDate(text))
        return QDateTime(QDate(numberAt(text, 0, 4), numberAt(text, 5, 2), numberAt(text, 8, 2)), QTime(0, 0), Qt::UTC);
    if (writtenTime(text))
        return QDateTime(kDayZero, QTime(numberAt(text, 0, 2), numberAt(text, 3, 2)), Qt::UTC);
    return std::nullopt;
}
}  // namespace

std::optional<QString> writtenIsoText(QStringView text)
{
    QString out;
    out.reserve(19);
    if (writtenDate(text))
        return out.append(text.first(4))
            .append(QLatin1Char('-'))
            .append(text.sliced(5, 2))
            .append(QLatin1Char('-'))
            .append(text.sliced(8, 2))
            .append(QLatin1String(" 00:00:00"));
    if (writtenTime(text))
        return out.append(QLatin1String("1899-12-30 ")).append(text).append(QLatin1String(":00"));
    return std::nullopt;
}

std::optional<QDateTime> parseDateLiteral(const QString& text)
{
    if (auto written = writtenForm(text))
        return written;
    const QString trimmed = text.trimmed();
    if (auto t = parseTime(trimmed))
        return QDateTime(kDayZero, *t, Qt::UTC);
    QStringList parts;
    QString timeText;
    if (!splitDate(trimmed, parts, timeText))
        return std::nullopt;
    if (parts[0].size() == 4)
        return combine(QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()), timeText);
    return combine(QDate(fullYear(parts[2]), parts[0].toInt(), parts[1].toInt()), timeText);
}

}  // namespace talvero::db
