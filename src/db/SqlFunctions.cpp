#include "db/SqlFunctions.h"

#include "db/DateText.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Dates.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"

#include <QDateTime>
#include <QString>
#include <algorithm>
#include <cmath>
#include <optional>
#include <sqlite3.h>

namespace talvero::db {

namespace {

using basic::Variant;

QString textOf(sqlite3_value* v)
{
    const void* p = sqlite3_value_text16(v);
    return p ? QString::fromUtf16(static_cast<const char16_t*>(p), sqlite3_value_bytes16(v) / 2) : QString();
}

bool isNull(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }

// A value as the old functions see it: stored dates (ISO text) are dates.
Variant valueOf(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return Variant::null();
    case SQLITE_INTEGER: return Variant(static_cast<int64_t>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return Variant(sqlite3_value_double(v));
    default: {
        const QString text = textOf(v);
        if (const auto d = parseIsoDate(text))
            return Variant(*d);
        return Variant(text);
    }
    }
}

void resultText(sqlite3_context* ctx, const QString& s)
{
    sqlite3_result_text16(ctx, s.utf16(), static_cast<int>(s.size() * 2), SQLITE_TRANSIENT);
}

void result(sqlite3_context* ctx, const Variant& v)
{
    const Variant::Storage& s = v.storage();
    switch (v.type()) {
    case Variant::Type::Empty:
    case Variant::Type::Null: sqlite3_result_null(ctx); return;
    case Variant::Type::Boolean: sqlite3_result_int(ctx, std::get<bool>(s) ? -1 : 0); return;
    case Variant::Type::Integer: sqlite3_result_int(ctx, std::get<int16_t>(s)); return;
    case Variant::Type::Long: sqlite3_result_int(ctx, std::get<int32_t>(s)); return;
    case Variant::Type::Single:
        sqlite3_result_double(ctx, QString::number(std::get<float>(s), 'g', 7).toDouble());
        return;
    case Variant::Type::Double: {
        const double d = std::get<double>(s);
        if (std::floor(d) == d && std::fabs(d) < 9.0e15)
            sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(d));
        else
            sqlite3_result_double(ctx, d);
        return;
    }
    case Variant::Type::Date: resultText(ctx, isoDateText(std::get<QDateTime>(s))); return;
    case Variant::Type::String: resultText(ctx, std::get<QString>(s)); return;
    }
}

QString text(sqlite3_value* v) { return basic::CStr(valueOf(v)); }
int whole(sqlite3_value* v) { return basic::CLng(valueOf(v)); }

// The body of a function: the old functions' errors become the statement's error; `nullIn`
// makes a Null first argument give Null, as most of the old functions did.
template <Variant (*Body)(int, sqlite3_value**), bool NullIn = true>
void fn(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (NullIn && argc > 0 && isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    try {
        result(ctx, Body(argc, argv));
    } catch (const basic::BasicError& e) {
        const QString message = e.description();
        sqlite3_result_error16(ctx, message.utf16(), static_cast<int>(message.size() * 2));
    }
}

Variant cat(int argc, sqlite3_value** argv)
{
    QString out;
    bool any = false;
    for (int i = 0; i < argc; ++i) {
        if (isNull(argv[i]))
            continue;
        any = true;
        out += text(argv[i]);
    }
    return any ? Variant(out) : Variant::null();
}

Variant nz(int argc, sqlite3_value** argv)
{
    if (!isNull(argv[0]))
        return valueOf(argv[0]);
    return argc > 1 ? valueOf(argv[1]) : Variant(QString());
}

Variant val(int, sqlite3_value** argv) { return Variant(basic::Val(valueOf(argv[0]))); }
Variant mid(int argc, sqlite3_value** argv)
{
    return Variant(argc > 2 ? basic::Mid(text(argv[0]), whole(argv[1]), whole(argv[2]))
                            : basic::Mid(text(argv[0]), whole(argv[1])));
}
Variant left(int, sqlite3_value** argv) { return Variant(basic::Left(text(argv[0]), whole(argv[1]))); }
Variant right(int, sqlite3_value** argv) { return Variant(basic::Right(text(argv[0]), whole(argv[1]))); }
Variant len(int, sqlite3_value** argv) { return Variant(int32_t(basic::Len(text(argv[0])))); }
Variant ucase(int, sqlite3_value** argv) { return Variant(basic::UCase(text(argv[0]))); }
Variant lcase(int, sqlite3_value** argv) { return Variant(basic::LCase(text(argv[0]))); }
Variant trim(int, sqlite3_value** argv) { return Variant(basic::Trim(text(argv[0]))); }
Variant ltrim(int, sqlite3_value** argv) { return Variant(basic::LTrim(text(argv[0]))); }
Variant rtrim(int, sqlite3_value** argv) { return Variant(basic::RTrim(text(argv[0]))); }
Variant intPart(int, sqlite3_value** argv) { return Variant(basic::Int(valueOf(argv[0]))); }
Variant fix(int, sqlite3_value** argv) { return Variant(basic::Fix(valueOf(argv[0]))); }
Variant clng(int, sqlite3_value** argv) { return Variant(basic::CLng(valueOf(argv[0]))); }
Variant cint(int, sqlite3_value** argv) { return Variant(basic::CInt(valueOf(argv[0]))); }
Variant cdbl(int, sqlite3_value** argv) { return Variant(basic::CDbl(valueOf(argv[0]))); }
Variant csng(int, sqlite3_value** argv) { return Variant(basic::CSng(valueOf(argv[0]))); }
Variant cstr(int, sqlite3_value** argv) { return Variant(text(argv[0])); }
Variant str(int, sqlite3_value** argv) { return Variant(basic::Str(valueOf(argv[0]))); }
Variant isNullFn(int, sqlite3_value** argv) { return Variant(isNull(argv[0])); }
Variant sgn(int, sqlite3_value** argv)
{
    const double d = basic::CDbl(valueOf(argv[0]));
    return Variant(int32_t(d > 0 ? 1 : (d < 0 ? -1 : 0)));
}
Variant space(int, sqlite3_value** argv) { return Variant(basic::Space(whole(argv[0]))); }
Variant string(int, sqlite3_value** argv) { return Variant(basic::String(whole(argv[0]), text(argv[1]))); }
Variant instr(int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i)
        if (isNull(argv[i]))
            return Variant::null();
    if (argc == 3)
        return Variant(int32_t(basic::InStr(whole(argv[0]), text(argv[1]), text(argv[2]), basic::Compare::Text)));
    return Variant(int32_t(basic::InStr(1, text(argv[0]), text(argv[1]), basic::Compare::Text)));
}
Variant cdate(int, sqlite3_value** argv) { return Variant(basic::CDate(valueOf(argv[0]))); }
Variant dateValue(int, sqlite3_value** argv)
{
    return Variant(QDateTime(basic::CDate(valueOf(argv[0])).date(), QTime(0, 0)));
}

// A column retyped to a date keeps what is no date as it was.
Variant toDate(int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) != SQLITE_TEXT)
        return valueOf(argv[0]);
    const QDateTime d = basic::parseRegionalDate(textOf(argv[0]));
    return d.isValid() ? Variant(d) : Variant(textOf(argv[0]));
}

template <int Part>
Variant datePart(int, sqlite3_value** argv)
{
    const QDateTime d = basic::CDate(valueOf(argv[0]));
    const int values[] = {d.date().year(), d.date().month(),  d.date().day(),
                          d.time().hour(), d.time().minute(), d.time().second()};
    return Variant(int32_t(values[Part]));
}

QDateTime wholeSeconds(const QDateTime& d)
{
    return QDateTime(d.date(), QTime(d.time().hour(), d.time().minute(), d.time().second()));
}
Variant now(int, sqlite3_value**) { return Variant(wholeSeconds(QDateTime::currentDateTime())); }
Variant today(int, sqlite3_value**) { return Variant(QDateTime(QDate::currentDate(), QTime(0, 0))); }
Variant timeNow(int, sqlite3_value**)
{
    return Variant(QDateTime(QDate(1899, 12, 30), wholeSeconds(QDateTime::currentDateTime()).time()));
}

Variant dateSerial(int, sqlite3_value** argv)
{
    for (int i = 0; i < 3; ++i)
        if (isNull(argv[i]))
            return Variant::null();
    return Variant(QDateTime(basic::DateSerial(whole(argv[0]), whole(argv[1]), whole(argv[2])), QTime(0, 0)));
}

Variant format(int argc, sqlite3_value** argv)
{
    return Variant(basic::Format(valueOf(argv[0]), argc > 1 ? text(argv[1]) : QString()));
}

QString displayText(sqlite3_value* v) { return text(v); }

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

bool isStar(QChar c) { return c == QLatin1Char('*') || c == QLatin1Char('%'); }

// One pattern character or set at pi against c; pi moves past it.
bool matchOne(const QString& p, qsizetype& pi, QChar c)
{
    const QChar pc = p[pi];
    bool match;
    if (pc == QLatin1Char('?') || pc == QLatin1Char('_'))
        match = true;
    else if (pc == QLatin1Char('#'))
        match = c.isDigit();
    else if (pc == QLatin1Char('[') && p.indexOf(QLatin1Char(']'), pi + 1) > pi)
        match = matchSet(p, pi, c);
    else
        match = pc.toLower() == c.toLower();
    ++pi;
    return match;
}

// Walks pattern and text once, going back only to the last star seen: linear memory, and time
// bounded by the product of the lengths whatever the number of stars.
bool likeMatch(const QString& p, const QString& s)
{
    qsizetype pi = 0, si = 0;
    qsizetype starPattern = -1, starText = 0;
    while (si < s.size()) {
        if (pi < p.size() && isStar(p[pi])) {
            starPattern = ++pi;
            starText = si;
            continue;
        }
        qsizetype next = pi;
        if (pi < p.size() && matchOne(p, next, s[si])) {
            pi = next;
            ++si;
            continue;
        }
        if (starPattern < 0)
            return false;
        pi = starPattern;  // the star takes one character more
        si = ++starText;
    }
    while (pi < p.size() && isStar(p[pi]))
        ++pi;
    return pi == p.size();
}

void fnLike(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // SQLite calls like(pattern, value) for "value LIKE pattern".
    if (isNull(argv[0]) || isNull(argv[1])) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_int(ctx, likeMatch(displayText(argv[0]), displayText(argv[1])) ? 1 : 0);
}

struct FunctionEntry {
    const char* name;
    int args;  // -1 any number
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
    bool deterministic;
};

constexpr FunctionEntry kFunctions[] = {
    {"jet_cat", -1, fn<cat, false>, true},
    {"jet_nz", 1, fn<nz, false>, true},
    {"jet_nz", 2, fn<nz, false>, true},
    {"jet_val", 1, fn<val>, true},
    {"jet_mid", 2, fn<mid>, true},
    {"jet_mid", 3, fn<mid>, true},
    {"jet_left", 2, fn<left>, true},
    {"jet_right", 2, fn<right>, true},
    {"jet_len", 1, fn<len>, true},
    {"jet_ucase", 1, fn<ucase>, true},
    {"jet_lcase", 1, fn<lcase>, true},
    {"jet_trim", 1, fn<trim>, true},
    {"jet_ltrim", 1, fn<ltrim>, true},
    {"jet_rtrim", 1, fn<rtrim>, true},
    {"jet_int", 1, fn<intPart>, true},
    {"jet_fix", 1, fn<fix>, true},
    {"jet_clng", 1, fn<clng>, true},
    {"jet_cint", 1, fn<cint>, true},
    {"jet_cdbl", 1, fn<cdbl>, true},
    {"jet_csng", 1, fn<csng>, true},
    {"jet_cstr", 1, fn<cstr>, true},
    {"jet_str", 1, fn<str>, true},
    {"jet_isnull", 1, fn<isNullFn, false>, true},
    {"jet_sgn", 1, fn<sgn>, true},
    {"jet_space", 1, fn<space>, true},
    {"jet_string", 2, fn<string>, true},
    {"jet_instr", 2, fn<instr, false>, true},
    {"jet_instr", 3, fn<instr, false>, true},
    {"jet_cdate", 1, fn<cdate>, true},
    {"jet_datevalue", 1, fn<dateValue>, true},
    {"jet_todate", 1, fn<toDate>, true},
    {"jet_year", 1, fn<datePart<0>>, true},
    {"jet_month", 1, fn<datePart<1>>, true},
    {"jet_day", 1, fn<datePart<2>>, true},
    {"jet_hour", 1, fn<datePart<3>>, true},
    {"jet_minute", 1, fn<datePart<4>>, true},
    {"jet_second", 1, fn<datePart<5>>, true},
    {"jet_now", 0, fn<now, false>, false},
    {"jet_date", 0, fn<today, false>, false},
    {"jet_time", 0, fn<timeNow, false>, false},
    {"jet_dateserial", 3, fn<dateSerial, false>, true},
    {"jet_format", 1, fn<format>, true},
    {"jet_format", 2, fn<format>, true},
    {"like", 2, fnLike, true},
};

}  // namespace

namespace {

// NOCASE as the old engine compared text: case folded for every letter ("È" = "è"), not ASCII only.
int compareNoCase(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    const auto* x = static_cast<const unsigned char*>(a);
    const auto* y = static_cast<const unsigned char*>(b);
    const int common = std::min(lengthA, lengthB);
    int i = 0;
    for (; i < common && x[i] < 0x80 && y[i] < 0x80; ++i) {
        const int cx = x[i] >= 'A' && x[i] <= 'Z' ? x[i] + 32 : x[i];
        const int cy = y[i] >= 'A' && y[i] <= 'Z' ? y[i] + 32 : y[i];
        if (cx != cy)
            return cx < cy ? -1 : 1;
    }
    if (i == lengthA || i == lengthB)  // one is the other's beginning
        return lengthA == lengthB ? 0 : (lengthA < lengthB ? -1 : 1);
    // The ASCII walk stopped on the first byte of a character: the rest compares folded.
    const QString restA = QString::fromUtf8(reinterpret_cast<const char*>(x + i), lengthA - i);
    const QString restB = QString::fromUtf8(reinterpret_cast<const char*>(y + i), lengthB - i);
    return restA.compare(restB, Qt::CaseInsensitive);
}

}  // namespace

void registerSqlFunctions(sqlite3* handle)
{
    sqlite3_create_collation_v2(handle, "NOCASE", SQLITE_UTF8, nullptr, compareNoCase, nullptr);
    for (const FunctionEntry& f : kFunctions) {
        const int flags = SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
        sqlite3_create_function_v2(handle, f.name, f.args, flags, nullptr, f.fn, nullptr, nullptr, nullptr);
    }
}

}  // namespace talvero::db
