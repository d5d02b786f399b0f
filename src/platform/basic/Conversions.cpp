/*
 * Implements the old language's conversions on top of Variant, which does the typed ones itself.
 * Val has its own scanner, which ignores regional settings, while the numeric and date tests
 * follow them. Failures surface as BasicError, except in the tests, which answer false for
 * unreadable text.
 */
#include "platform/basic/Conversions.h"

#include "platform/basic/BasicError.h"
#include "platform/basic/Dates.h"
#include "platform/basic/Regional.h"

#include <cmath>
#include <string>

namespace talvero::basic {

bool CBool(const Variant& v) { return v.toBool(); }
int16_t CInt(const Variant& v) { return v.toInt(); }
int32_t CLng(const Variant& v) { return v.toLong(); }
float CSng(const Variant& v) { return v.toSingle(); }
double CDbl(const Variant& v) { return v.toDouble(); }
QString CStr(const Variant& v) { return v.toString(); }
QDateTime CDate(const Variant& v) { return v.toDate(); }

namespace {

bool isValBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

double valOfText(const QString& text)
{
    // Blanks go before any scanning, so they may even split a number or its exponent: "- 1 2E 3"
    // reads as -12000.
    QString t;
    t.reserve(text.size());
    for (QChar c : text)
        if (!isValBlank(c))
            t += c;
    // A radix literal that cannot be parsed counts as 0, like a text without a number.
    if (t.startsWith(u'&')) {
        double v = 0;
        return parseRadixLiteral(t, v, false) ? v : 0;
    }
    std::string c;
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        c += static_cast<char>(t[i++].unicode());
    bool point = false;
    int digits = 0;
    for (; i < t.size(); ++i) {
        if (isDigit(t[i])) {
            c += static_cast<char>(t[i].unicode());
            ++digits;
        } else if (t[i] == u'.' && !point) {
            c += '.';
            point = true;
        } else {
            break;
        }
    }
    // A sign or a point alone, as in "-." or "+abc", is no number.
    if (digits == 0)
        return 0;
    // The exponent is added only if digits follow it, so "12E" and "12E+" both give 12. "D" is
    // rewritten as "e": "1D2" gives 100.
    if (i + 1 < t.size() && (t[i] == u'E' || t[i] == u'e' || t[i] == u'D' || t[i] == u'd')) {
        std::string exp = "e";
        qsizetype j = i + 1;
        if (t[j] == u'-' || t[j] == u'+')
            exp += static_cast<char>(t[j++].unicode());
        const qsizetype first = j;
        for (; j < t.size() && isDigit(t[j]); ++j)
            exp += static_cast<char>(t[j].unicode());
        if (j > first)
            c += exp;
    }
    if (c.front() == '+')
        c.erase(0, 1);
    double v = 0;
    if (readCForm(c, v) == NumberParse::Overflow)
        raiseError(err::Overflow);
    return v;
}

}  // namespace

// The limit should not exceed 18: eighteen nines still fit a qint64, while longer texts could
// overflow the sum.
std::optional<qint64> DigitsNumber(QStringView text, int most)
{
    if (text.isEmpty() || text.size() > most)
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : text) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

double Val(const Variant& v)
{
    if (v.isNull())
        raiseError(err::InvalidUseOfNull);
    return valOfText(v.toString());
}

QString Str(const Variant& v)
{
    if (v.type() == Variant::Type::Date)
        return v.toString();
    const double d = v.toDouble();
    // The zero before the point is dropped after the sign as well: -0.5 becomes "-.5".
    QString s = significantText(d, v.type() == Variant::Type::Single ? 7 : 15, u'.');
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0.")))
        s.remove(1, 1);
    return d < 0 ? s : u' ' + s;
}

bool IsNumeric(const Variant& v)
{
    switch (v.type()) {
    case Variant::Type::Null:
    case Variant::Type::Date: return false;
    case Variant::Type::String: {
        double d = 0;
        try {
            // Only Ok counts, so a text whose number overflows is not numeric either.
            return parseRegionalNumber(v.toString(), d) == NumberParse::Ok;
        } catch (const BasicError&) {  // a radix literal too long for 32 bits
            return false;
        }
    }
    default: return true;
    }
}

bool IsDate(const Variant& v)
{
    if (v.type() == Variant::Type::Date)
        return true;
    return v.type() == Variant::Type::String && parseRegionalDate(v.toString()).isValid();
}

// The difference from the floor is never negative, so negative values need no case of their own:
// -2.5 has floor -3 and difference 0.5, and as -3 is odd the result is -2.
double roundHalfEven(double d)
{
    const double lower = std::floor(d);
    const double diff = d - lower;
    if (diff > 0.5)
        return lower + 1;
    if (diff < 0.5)
        return lower;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

double Int(const Variant& v) { return std::floor(v.toDouble()); }
double Fix(const Variant& v) { return std::trunc(v.toDouble()); }

double Round(const Variant& v, int decimals)
{
    if (decimals < 0 || decimals > 22)
        raiseError(err::InvalidProcedureCall);
    const double scale = std::pow(10.0, decimals);
    const double r = roundHalfEven(v.toDouble() * scale) / scale;
    // Minus zero compares equal to 0 and is returned as plain 0.
    return r == 0 ? 0.0 : r;
}

}  // namespace talvero::basic
