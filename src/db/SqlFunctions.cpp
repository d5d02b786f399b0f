#include "db/SqlFunctions.h"

#include "db/DateText.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QString>
#include <cmath>
#include <optional>
#include <sqlite3.h>

namespace talvero::db {

namespace {

QString textOf(sqlite3_value* v)
{
    const void* p = sqlite3_value_text16(v);
    return p ? QString::fromUtf16(static_cast<const char16_t*>(p), sqlite3_value_bytes16(v) / 2) : QString();
}

bool isNull(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }

void resultText(sqlite3_context* ctx, const QString& s)
{
    sqlite3_result_text16(ctx, s.utf16(), static_cast<int>(s.size() * 2), SQLITE_TRANSIENT);
}

// A number the way the old conversions print it: whole numbers plainly, others with the decimal comma.
QString numberText(sqlite3_value* v)
{
    if (sqlite3_value_type(v) == SQLITE_INTEGER)
        return QString::number(sqlite3_value_int64(v));
    return QString::number(sqlite3_value_double(v), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString displayText(sqlite3_value* v)
{
    const int type = sqlite3_value_type(v);
    return (type == SQLITE_INTEGER || type == SQLITE_FLOAT) ? numberText(v) : textOf(v);
}

// The leading number of a text: blanks are skipped, reading stops at the first other character.
double leadingNumber(const QString& text)
{
    QString digits;
    bool seenPoint = false, seenExp = false;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            continue;
        if (c.isDigit()) digits += c;
        else if ((c == QLatin1Char('+') || c == QLatin1Char('-')) && (digits.isEmpty() || digits.endsWith(QLatin1Char('e')))) digits += c;
        else if (c == QLatin1Char('.') && !seenPoint && !seenExp) { digits += c; seenPoint = true; }
        else if ((c == QLatin1Char('e') || c == QLatin1Char('E')) && !seenExp && !digits.isEmpty()) { digits += QLatin1Char('e'); seenExp = true; }
        else break;
    }
    while (!digits.isEmpty() && !digits.back().isDigit() && digits.back() != QLatin1Char('.'))
        digits.chop(1);
    bool ok = false;
    const double d = digits.toDouble(&ok);
    return ok ? d : 0.0;
}

void resultNumber(sqlite3_context* ctx, double d)
{
    if (std::floor(d) == d && std::fabs(d) < 9.0e15)
        sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(d));
    else
        sqlite3_result_double(ctx, d);
}

double numberOf(sqlite3_value* v)
{
    const int type = sqlite3_value_type(v);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        return sqlite3_value_double(v);
    QString t = textOf(v).trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

std::optional<QDateTime> dateOf(sqlite3_value* v)
{
    const int type = sqlite3_value_type(v);
    if (type == SQLITE_NULL)
        return std::nullopt;
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {  // a day number
        const double d = sqlite3_value_double(v);
        const double days = std::floor(d);
        return QDateTime(QDate(1899, 12, 30), QTime(0, 0))
            .addDays(static_cast<qint64>(days))
            .addMSecs(std::llround((d - days) * 86400000.0));
    }
    return parseItalianDate(textOf(v));
}

// Defines a function body with the usual Null rule: a Null first argument gives Null.
#define NULL_IN_NULL_OUT(argv)        \
    if (isNull(argv[0])) {            \
        sqlite3_result_null(ctx);     \
        return;                       \
    }

void fnCat(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    QString out;
    bool any = false;
    for (int i = 0; i < argc; ++i) {
        if (isNull(argv[i]))
            continue;
        any = true;
        out += displayText(argv[i]);
    }
    if (any)
        resultText(ctx, out);
    else
        sqlite3_result_null(ctx);
}

void fnVal(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    NULL_IN_NULL_OUT(argv)
    const int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        sqlite3_result_value(ctx, argv[0]);
    else
        resultNumber(ctx, leadingNumber(textOf(argv[0])));
}

void fnNz(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (!isNull(argv[0]))
        sqlite3_result_value(ctx, argv[0]);
    else if (argc > 1)
        sqlite3_result_value(ctx, argv[1]);
    else
        resultText(ctx, QString());
}

void fnMid(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    NULL_IN_NULL_OUT(argv)
    const QString s = displayText(argv[0]);
    const qsizetype start = std::max<qsizetype>(1, sqlite3_value_int64(argv[1]));
    resultText(ctx, argc > 2 ? s.mid(start - 1, std::max<qsizetype>(0, sqlite3_value_int64(argv[2]))) : s.mid(start - 1));
}

void fnLeft(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    NULL_IN_NULL_OUT(argv)
    resultText(ctx, displayText(argv[0]).left(std::max<qsizetype>(0, sqlite3_value_int64(argv[1]))));
}

void fnRight(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    NULL_IN_NULL_OUT(argv)
    resultText(ctx, displayText(argv[0]).right(std::max<qsizetype>(0, sqlite3_value_int64(argv[1]))));
}

void fnLen(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    NULL_IN_NULL_OUT(argv)
    sqlite3_result_int64(ctx, displayText(argv[0]).size());
}

void fnUCase(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    NULL_IN_NULL_OUT(argv)
    resultText(ctx, displayText(argv[0]).toUpper());
}

void fnLCase(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    NULL_IN_NULL_OUT(argv)
    resultText(ctx, displayText(argv[0]).toLower());
}

QString trimBlanks(const QString& s, bool left, bool right)
{
    qsizetype b = 0, e = s.size();
    while (left && b < e && s[b] == QLatin1Char(' ')) ++b;
    while (right && e > b && s[e - 1] == QLatin1Char(' ')) --e;
    return s.mid(b, e - b);
}

void fnTrim(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    NULL_IN_NULL_OUT(argv)
    resultText(ctx, trimBlanks(displayText(argv[0]), true, true));
}
void fnLTrim(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    NULL_IN_NULL_OUT(argv)
    resultText(ctx, trimBlanks(displayText(argv[0]), true, false));
}
void fnRTrim(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    NULL_IN_NULL_OUT(argv)
    resultText(ctx, trimBlanks(displayText(argv[0]), false, true));
}

void fnInt(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    NULL_IN_NULL_OUT(argv)
    resultNumber(ctx, std::floor(numberOf(argv[0])));
}
void fnFix(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    NULL_IN_NULL_OUT(argv)
    resultNumber(ctx, std::trunc(numberOf(argv[0])));
}
void fnCLng(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    NULL_IN_NULL_OUT(argv)
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(std::nearbyint(numberOf(argv[0]))));  // halves to even
}
void fnCDbl(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    NULL_IN_NULL_OUT(argv)
    sqlite3_result_double(ctx, numberOf(argv[0]));
}
void fnCStr(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    NULL_IN_NULL_OUT(argv)
    resultText(ctx, displayText(argv[0]));
}
void fnStr(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    NULL_IN_NULL_OUT(argv)
    const double d = numberOf(argv[0]);
    const QString s = QString::number(d, 'g', 15);  // Str keeps the decimal point
    resultText(ctx, d >= 0 ? QLatin1Char(' ') + s : s);
}

void fnIsNull(sqlite3_context* ctx, int, sqlite3_value** argv) { sqlite3_result_int(ctx, isNull(argv[0]) ? -1 : 0); }

void fnSgn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    NULL_IN_NULL_OUT(argv)
    const double d = numberOf(argv[0]);
    sqlite3_result_int(ctx, d > 0 ? 1 : (d < 0 ? -1 : 0));
}

void fnSpace(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    NULL_IN_NULL_OUT(argv)
    resultText(ctx, QString(std::max<qsizetype>(0, sqlite3_value_int64(argv[0])), QLatin1Char(' ')));
}

void fnString(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    NULL_IN_NULL_OUT(argv)
    const QString c = displayText(argv[1]);
    resultText(ctx, c.isEmpty() ? QString() : QString(std::max<qsizetype>(0, sqlite3_value_int64(argv[0])), c[0]));
}

void fnInStr(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    const int first = argc == 3 ? 1 : 0;
    if (isNull(argv[first]) || isNull(argv[first + 1]) || (argc == 3 && isNull(argv[0]))) {
        sqlite3_result_null(ctx);
        return;
    }
    const qsizetype start = argc == 3 ? std::max<qsizetype>(1, sqlite3_value_int64(argv[0])) : 1;
    const qsizetype at = displayText(argv[first]).indexOf(displayText(argv[first + 1]), start - 1, Qt::CaseInsensitive);
    sqlite3_result_int64(ctx, at + 1);
}

void resultDate(sqlite3_context* ctx, const std::optional<QDateTime>& d)
{
    if (d)
        resultText(ctx, isoDateText(*d));
    else
        sqlite3_result_null(ctx);
}

void fnCDate(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    NULL_IN_NULL_OUT(argv)
    const auto d = dateOf(argv[0]);
    if (!d) {
        sqlite3_result_error(ctx, "Tipo non corrispondente nell'espressione del criterio.", -1);
        return;
    }
    resultDate(ctx, d);
}

void fnDateValue(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    NULL_IN_NULL_OUT(argv)
    const auto d = dateOf(argv[0]);
    if (!d) {
        sqlite3_result_error(ctx, "Tipo non corrispondente nell'espressione del criterio.", -1);
        return;
    }
    resultDate(ctx, QDateTime(d->date(), QTime(0, 0)));
}

// Keeps a value that is no date as it is (a column retyped to DATETIME keeps what it cannot read).
void fnToDate(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) != SQLITE_TEXT) {
        sqlite3_result_value(ctx, argv[0]);
        return;
    }
    const auto d = parseItalianDate(textOf(argv[0]));
    if (d)
        resultDate(ctx, d);
    else
        sqlite3_result_value(ctx, argv[0]);
}

template <int Part>
void fnDatePart(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    NULL_IN_NULL_OUT(argv)
    const auto d = dateOf(argv[0]);
    if (!d) {
        sqlite3_result_null(ctx);
        return;
    }
    const int values[] = {d->date().year(), d->date().month(), d->date().day(),
                          d->time().hour(), d->time().minute(), d->time().second()};
    sqlite3_result_int(ctx, values[Part]);
}

void fnNow(sqlite3_context* ctx, int, sqlite3_value**)
{
    const QDateTime now = QDateTime::currentDateTime();
    resultDate(ctx, QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second())));
}
void fnDate(sqlite3_context* ctx, int, sqlite3_value**) { resultDate(ctx, QDateTime(QDate::currentDate(), QTime(0, 0))); }
void fnTime(sqlite3_context* ctx, int, sqlite3_value**)
{
    const QTime t = QTime::currentTime();
    resultDate(ctx, QDateTime(QDate(1899, 12, 30), QTime(t.hour(), t.minute(), t.second())));
}

void fnDateSerial(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    for (int i = 0; i < 3; ++i)
        if (isNull(argv[i])) {
            sqlite3_result_null(ctx);
            return;
        }
    // Months and days out of range roll over, as the old DateSerial did.
    const QDate base(static_cast<int>(sqlite3_value_int64(argv[0])), 1, 1);
    const QDate d = base.addMonths(sqlite3_value_int64(argv[1]) - 1).addDays(sqlite3_value_int64(argv[2]) - 1);
    resultDate(ctx, QDateTime(d, QTime(0, 0)));
}

// Date patterns: yyyy yy mm dd hh nn ss; number patterns: 0 (digit), # (optional digit), one decimal point.
QString formatNumber(double value, const QString& pattern)
{
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? pattern : pattern.left(point);
    const QString frac = point < 0 ? QString() : pattern.mid(point + 1);
    const int decimals = static_cast<int>(frac.count(QLatin1Char('0')) + frac.count(QLatin1Char('#')));
    const int minWhole = static_cast<int>(whole.count(QLatin1Char('0')));
    QString s = QString::number(std::fabs(value), 'f', decimals);
    QString intPart = s.section(QLatin1Char('.'), 0, 0);
    QString fracPart = s.section(QLatin1Char('.'), 1);
    while (intPart.size() < minWhole)
        intPart.prepend(QLatin1Char('0'));
    if (minWhole == 0 && intPart == QLatin1String("0"))
        intPart.clear();
    const int requiredFrac = static_cast<int>(frac.count(QLatin1Char('0')));
    while (fracPart.size() > requiredFrac && fracPart.endsWith(QLatin1Char('0')))
        fracPart.chop(1);
    QString out = intPart;
    if (!fracPart.isEmpty())
        out += QLatin1Char(',') + fracPart;
    if (value < 0 && (out.contains(QRegularExpression(QStringLiteral("[1-9]")))))
        out.prepend(QLatin1Char('-'));
    return out;
}

QString formatDate(const QDateTime& d, const QString& pattern)
{
    QString qt = pattern;
    qt.replace(QLatin1String("mm"), QLatin1String("MM"));
    qt.replace(QLatin1String("nn"), QLatin1String("mm"));
    qt.replace(QLatin1String("hh"), QLatin1String("HH"));
    return d.toString(qt);
}

void fnFormat(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    NULL_IN_NULL_OUT(argv)
    const QString pattern = argc > 1 ? displayText(argv[1]) : QString();
    const int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_TEXT) {
        const auto d = parseIsoDate(textOf(argv[0]));
        if (d && !pattern.isEmpty()) {
            resultText(ctx, formatDate(*d, pattern.toLower()));
            return;
        }
        resultText(ctx, textOf(argv[0]));
        return;
    }
    if (pattern.isEmpty())
        resultText(ctx, displayText(argv[0]));
    else
        resultText(ctx, formatNumber(sqlite3_value_double(argv[0]), pattern));
}

// The old LIKE: * or % any run, ? or _ one character, # one digit, [abc] [a-z] [!abc] one of a set;
// letters match without regard to case.
bool matchSet(const QString& p, qsizetype& i, QChar c)
{
    qsizetype j = i + 1;
    bool negate = false;
    if (j < p.size() && p[j] == QLatin1Char('!')) {
        negate = true;
        ++j;
    }
    bool found = false;
    const QChar lc = c.toLower();
    bool first = true;
    while (j < p.size() && (p[j] != QLatin1Char(']') || first)) {
        first = false;
        QChar lo = p[j].toLower();
        QChar hi = lo;
        if (j + 2 < p.size() && p[j + 1] == QLatin1Char('-') && p[j + 2] != QLatin1Char(']')) {
            hi = p[j + 2].toLower();
            j += 2;
        }
        if (lc >= lo && lc <= hi)
            found = true;
        ++j;
    }
    i = j;  // on the closing bracket
    return found != negate;
}

bool likeMatch(const QString& p, qsizetype pi, const QString& s, qsizetype si)
{
    while (pi < p.size()) {
        const QChar pc = p[pi];
        if (pc == QLatin1Char('*') || pc == QLatin1Char('%')) {
            while (pi < p.size() && (p[pi] == QLatin1Char('*') || p[pi] == QLatin1Char('%')))
                ++pi;
            if (pi == p.size())
                return true;
            for (qsizetype k = si; k <= s.size(); ++k)
                if (likeMatch(p, pi, s, k))
                    return true;
            return false;
        }
        if (si >= s.size())
            return false;
        if (pc == QLatin1Char('?') || pc == QLatin1Char('_')) {
        } else if (pc == QLatin1Char('#')) {
            if (!s[si].isDigit())
                return false;
        } else if (pc == QLatin1Char('[') && p.indexOf(QLatin1Char(']'), pi + 1) > pi) {
            if (!matchSet(p, pi, s[si]))
                return false;
        } else if (pc.toLower() != s[si].toLower()) {
            return false;
        }
        ++pi;
        ++si;
    }
    return si == s.size();
}

void fnLike(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // SQLite calls like(pattern, value) for "value LIKE pattern".
    if (isNull(argv[0]) || isNull(argv[1])) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_int(ctx, likeMatch(displayText(argv[0]), 0, displayText(argv[1]), 0) ? 1 : 0);
}

struct FunctionEntry {
    const char* name;
    int args;  // -1 any number
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
    bool deterministic;
};

constexpr FunctionEntry kFunctions[] = {
    {"jet_cat", -1, fnCat, true},       {"jet_val", 1, fnVal, true},         {"jet_nz", 1, fnNz, true},
    {"jet_nz", 2, fnNz, true},          {"jet_mid", 2, fnMid, true},         {"jet_mid", 3, fnMid, true},
    {"jet_left", 2, fnLeft, true},      {"jet_right", 2, fnRight, true},     {"jet_len", 1, fnLen, true},
    {"jet_ucase", 1, fnUCase, true},    {"jet_lcase", 1, fnLCase, true},     {"jet_trim", 1, fnTrim, true},
    {"jet_ltrim", 1, fnLTrim, true},    {"jet_rtrim", 1, fnRTrim, true},     {"jet_int", 1, fnInt, true},
    {"jet_fix", 1, fnFix, true},        {"jet_clng", 1, fnCLng, true},       {"jet_cint", 1, fnCLng, true},
    {"jet_cdbl", 1, fnCDbl, true},      {"jet_csng", 1, fnCDbl, true},       {"jet_cstr", 1, fnCStr, true},
    {"jet_str", 1, fnStr, true},        {"jet_isnull", 1, fnIsNull, true},   {"jet_sgn", 1, fnSgn, true},
    {"jet_space", 1, fnSpace, true},    {"jet_string", 2, fnString, true},   {"jet_instr", 2, fnInStr, true},
    {"jet_instr", 3, fnInStr, true},    {"jet_cdate", 1, fnCDate, true},     {"jet_datevalue", 1, fnDateValue, true},
    {"jet_todate", 1, fnToDate, true},  {"jet_year", 1, fnDatePart<0>, true}, {"jet_month", 1, fnDatePart<1>, true},
    {"jet_day", 1, fnDatePart<2>, true}, {"jet_hour", 1, fnDatePart<3>, true}, {"jet_minute", 1, fnDatePart<4>, true},
    {"jet_second", 1, fnDatePart<5>, true}, {"jet_now", 0, fnNow, false},     {"jet_date", 0, fnDate, false},
    {"jet_time", 0, fnTime, false},     {"jet_dateserial", 3, fnDateSerial, true}, {"jet_format", 1, fnFormat, true},
    {"jet_format", 2, fnFormat, true},  {"like", 2, fnLike, true},
};

}  // namespace

void registerSqlFunctions(sqlite3* handle)
{
    for (const FunctionEntry& f : kFunctions) {
        const int flags = SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
        sqlite3_create_function_v2(handle, f.name, f.args, flags, nullptr, f.fn, nullptr, nullptr, nullptr);
    }
}

}  // namespace talvero::db
