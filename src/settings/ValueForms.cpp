#include "settings/ValueForms.h"

#include "platform/basic/BasicError.h"
#include "platform/basic/Variant.h"

#include <cmath>

namespace talvero::settings {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// "&H1D", "&O17": whole numbers of 16 bits when they fit in four (six) digits, else of 32 bits.
double radixNumber(const QString& s, int radix)
{
    uint64_t value = 0;
    int digits = 0;
    for (QChar c : s) {
        const int d = QString(c).toInt(nullptr, radix);
        const bool isDigit = (c == u'0') || d > 0;
        if (!isDigit || value > 0xFFFFFFFFull)
            break;
        value = value * radix + d;
        ++digits;
    }
    const uint64_t max16 = radix == 16 ? 0xFFFF : 0177777;
    if (value <= max16 && digits <= (radix == 16 ? 4 : 6))
        return static_cast<int16_t>(static_cast<uint16_t>(value));
    if (value <= 0xFFFFFFFFull)
        return static_cast<int32_t>(static_cast<uint32_t>(value));
    return static_cast<double>(value);
}

}  // namespace

double LeadingNumber(const QString& text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isBlank(c))
            s.append(c);
    if (s.startsWith(u"&H", Qt::CaseInsensitive))
        return radixNumber(s.mid(2), 16);
    if (s.startsWith(u"&O", Qt::CaseInsensitive))
        return radixNumber(s.mid(2), 8);
    if (s.startsWith(u'&'))
        return radixNumber(s.mid(1), 8);

    // sign, digits, point, digits, exponent: the longest prefix that reads as a number
    qsizetype i = 0;
    const auto digitsFrom = [&s](qsizetype at) {
        qsizetype n = at;
        while (n < s.size() && s.at(n).isDigit() && s.at(n).unicode() < 128)
            ++n;
        return n;
    };
    if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-'))
        ++i;
    qsizetype end = digitsFrom(i);
    bool any = end > i;
    if (end < s.size() && s.at(end) == u'.') {
        const qsizetype frac = digitsFrom(end + 1);
        any = any || frac > end + 1;
        end = frac;
    }
    if (!any)
        return 0;
    if (end < s.size() && QStringLiteral("EeDd").contains(s.at(end))) {
        qsizetype e = end + 1;
        if (e < s.size() && (s.at(e) == u'+' || s.at(e) == u'-'))
            ++e;
        const qsizetype expEnd = digitsFrom(e);
        if (expEnd > e)
            end = expEnd;
    }
    QString number = s.left(end);
    for (qsizetype k = 0; k < number.size(); ++k)
        if (number.at(k) == u'D' || number.at(k) == u'd')
            number[k] = u'E';
    const double value = number.toDouble();
    if (!std::isfinite(value))
        throw basic::BasicError(basic::err::Overflow, QStringLiteral("Overflow"));
    return value;
}

int16_t ToNumber(const QString& text) { return basic::Variant(LeadingNumber(text)).toInt(); }

int32_t ToLongNumber(const QString& text) { return basic::Variant(LeadingNumber(text)).toLong(); }

QString ToNumberText(const QString& text)
{
    const double value = LeadingNumber(text);
    return basic::Variant(value == 0 ? 0.0 : value).toString();
}

bool ToTruth(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    return basic::Variant(t).toBool();  // a text that is no number: error 13
}

}  // namespace talvero::settings
