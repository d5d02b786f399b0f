#include "platform/basic/Regional.h"

#include "platform/basic/BasicError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace talvero::basic {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

int digitValue(QChar c, int base)
{
    int d = -1;
    if (isDigit(c))
        d = c.unicode() - u'0';
    else if (c >= u'a' && c <= u'f')
        d = c.unicode() - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        d = c.unicode() - u'A' + 10;
    return d < base ? d : -1;
}

}  // namespace

bool parseRadixLiteral(QStringView text, double& value, bool whole)
{
    qsizetype i = 1;
    int base = 8;
    if (i < text.size() && (text[i] == u'H' || text[i] == u'h')) {
        base = 16;
        ++i;
    } else if (i < text.size() && (text[i] == u'O' || text[i] == u'o')) {
        ++i;
    }
    quint64 acc = 0;
    int count = 0;
    for (; i < text.size(); ++i) {
        const int d = digitValue(text[i], base);
        if (d < 0) {
            if (whole)
                return false;
            break;
        }
        acc = acc * base + static_cast<quint64>(d);
        ++count;
        if (acc > 0xFFFFFFFFull)
            raiseError(err::Overflow);
    }
    if (count == 0)
        return false;
    if (acc <= 0xFFFF && (base == 16 ? count <= 4 : acc <= 0177777))
        value = static_cast<int16_t>(acc);
    else
        value = static_cast<int32_t>(static_cast<uint32_t>(acc));
    return true;
}

NumberParse parseRegionalNumber(QStringView text, double& value)
{
    qsizetype b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    QStringView t = text.sliced(b, e - b);
    if (t.isEmpty())
        return NumberParse::NotANumber;
    if (t[0] == u'&')
        return parseRadixLiteral(t, value, true) ? NumberParse::Ok : NumberParse::NotANumber;

    bool negative = false;
    if (t.size() >= 2 && t.front() == u'(' && t.back() == u')') {
        negative = true;
        t = t.sliced(1, t.size() - 2).trimmed();
    } else if (t.front() == u'-' || t.front() == u'+') {
        negative = t.front() == u'-';
        t = t.sliced(1).trimmed();
    } else if (t.back() == u'-' || t.back() == u'+') {
        negative = t.back() == u'-';
        t = t.chopped(1).trimmed();
    }

    std::string c = negative ? "-" : "";
    qsizetype i = 0;
    int digits = 0;
    for (; i < t.size(); ++i) {  // whole part with group separators after a digit
        if (isDigit(t[i])) {
            c += static_cast<char>(t[i].unicode());
            ++digits;
        } else if (t[i] == regional::GroupSeparator && digits > 0) {
            continue;
        } else {
            break;
        }
    }
    if (i < t.size() && t[i] == regional::DecimalSeparator) {
        c += '.';
        for (++i; i < t.size() && isDigit(t[i]); ++i, ++digits)
            c += static_cast<char>(t[i].unicode());
    }
    if (digits == 0)
        return NumberParse::NotANumber;
    if (i < t.size() && (t[i] == u'E' || t[i] == u'e' || t[i] == u'D' || t[i] == u'd')) {
        c += 'e';
        ++i;
        if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
            c += static_cast<char>(t[i++].unicode());
        const qsizetype first = i;
        for (; i < t.size() && isDigit(t[i]); ++i)
            c += static_cast<char>(t[i].unicode());
        if (i == first)
            return NumberParse::NotANumber;
    }
    if (i != t.size())
        return NumberParse::NotANumber;
    if (c.back() == '.')
        c.pop_back();
    return readCForm(c, value);
}

NumberParse readCForm(const std::string& text, double& value)
{
    double v = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // Out of range either way: an overflow when the decimal exponent of the first significant
        // digit is positive, else an underflow, which reads as zero.
        const std::size_t e = text.find('e');
        const std::string mantissa = text.substr(0, e);
        const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
        const std::size_t first = mantissa.find_first_of("123456789");
        const long magnitude = (e == std::string::npos ? 0 : std::atol(text.c_str() + e + 1)) + static_cast<long>(point)
            - static_cast<long>(first);
        if (magnitude > 0)
            return NumberParse::Overflow;
        v = 0;
    }
    value = v == 0 ? 0.0 : v;
    return NumberParse::Ok;
}

QString significantText(double value, int digits, QChar decimalPoint)
{
    if (value == 0 || std::isnan(value))
        return QStringLiteral("0");
    // A whole number of fewer digits than asked prints as itself under %g: no float formatting.
    if (std::abs(value) < std::pow(10.0, digits) && value == std::trunc(value))
        return QString::number(static_cast<qint64>(value));
    QString s = QString::number(value, 'g', digits);  // locale-free, printf's %g rules
    s.replace(u'e', u'E');
    s.replace(u'.', decimalPoint);
    return s;
}

}  // namespace talvero::basic
