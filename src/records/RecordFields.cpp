/*
 * Turns values into the fixed-width text pieces that records are joined from. Numbers go through
 * AppendPadZero and texts through AppendPadText, both ending in appendPadded, which fills or cuts
 * to exactly the asked width; a record's later columns stay in place only because of that.
 * CommandHeader and FormatPercent are built on PadZero, while LastDigits differs in cutting from
 * the front.
 */
#include "records/RecordFields.h"

#include "platform/basic/Conversions.h"

#include <algorithm>
#include <cmath>

namespace talvero::records {

namespace {

// `text` cut to `width`, or filled up to it with `fill` before or after it, appended to `out`.
void appendPadded(QString& out, QStringView text, int width, QLatin1Char fill, bool fillBefore)
{
    if (text.size() >= width) {
        out.append(text.left(width));
        return;
    }
    // `text` must not point into `out`, since this resize may move its buffer. The width is not
    // negative here: the public functions rule that out first.
    const qsizetype start = out.size();
    out.resize(start + width);
    QChar* at = out.data() + start;
    const qsizetype filled = width - text.size();
    std::fill_n(fillBefore ? at : at + text.size(), filled, QChar(fill));
    std::copy_n(text.data(), text.size(), fillBefore ? at + filled : at);
}

QString padded(const QString& text, int width, QLatin1Char fill, bool fillBefore)
{
    if (text.size() >= width)
        return text.left(width);
    QString out;
    appendPadded(out, text, width, fill, fillBefore);
    return out;
}

}  // namespace

QString PadZero(const basic::Variant& value, int width)
{
    QString out;
    AppendPadZero(out, value, width);
    return out;
}

void AppendPadZero(QString& out, const basic::Variant& value, int width)
{
    if (width < 0)
        return;
    // A whole number's digits written here, as its text has them.
    const auto type = value.type();
    if (type == basic::Variant::Type::Long || type == basic::Variant::Type::Integer) {
        const int32_t n = type == basic::Variant::Type::Long ? std::get<int32_t>(value.storage())
                                                             : std::get<int16_t>(value.storage());
        // The longest text, "-2147483648", has 11 characters.
        char16_t digits[12];
        char16_t* end = digits + std::size(digits);
        char16_t* at = end;
        // Widened before negating, because -2147483648 has no positive counterpart in 32 bits.
        auto rest = static_cast<uint32_t>(n < 0 ? -int64_t(n) : n);
        // Digits are written from the back. The body runs at least once, so 0 gives "0" and not an
        // empty text.
        do {
            *--at = char16_t(u'0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        if (n < 0)
            *--at = u'-';
        // The sign counts as part of the text, so the zeros go before it: -5 to 4 gives "00-5".
        appendPadded(out, QStringView(at, end), width, QLatin1Char('0'), true);
        return;
    }
    const QString text = value.isNull() || value.isEmpty() ? QString() : basic::CStr(value);
    appendPadded(out, text, width, QLatin1Char('0'), true);
}

void AppendPadText(QString& out, QStringView text, int width)
{
    if (width >= 0)
        appendPadded(out, text, width, QLatin1Char(' '), false);
}

QString LastDigits(const basic::Variant& value, int width)
{
    if (width < 0)
        return {};
    const QString text = value.isNull() || value.isEmpty() ? QString() : basic::CStr(value);
    // With `width` zeros in front the text is never too short: 5 to 3 is "0005", cut to "005".
    return (QString(width, QLatin1Char('0')) + text).right(width);
}

QString PadText(const QString& text, int width)
{
    if (width < 0)
        return {};
    return padded(text, width, QLatin1Char(' '), false);
}

QString CommandHeader(const basic::Variant& prefix, const basic::Variant& command, const basic::Variant& operation,
                      const basic::Variant& department, const basic::Variant& scale)
{
    const QString first = prefix.isNull() || prefix.isEmpty() ? QString() : basic::CStr(prefix);
    // The prefix is not padded, so the header has 16 characters only with a one-character prefix
    // (1 + 5 + 4 + 4 + 2).
    return first + PadZero(command, 5) + PadZero(operation, 4) + PadZero(department, 4) + PadZero(scale, 2);
}

QString FormatPercent(double rate)
{
    // A rate stored as 22.05 is 2204.99.. hundredths in binary: read it at 15 significant
    // digits, as its decimal text shows it, before rounding half away from zero.
    const double hundredths = std::round(QString::number(rate * 100.0, 'g', 15).toDouble());
    // 22.05 gives 2205 hundredths, so whole is 22 and rest is 5, written "22" and "05". The whole
    // part has room for two digits, so rates are expected below 100.
    const auto whole = static_cast<long long>(hundredths / 100.0);
    const auto rest = static_cast<long long>(hundredths) - whole * 100;
    return PadZero(QString::number(whole), 2) + PadZero(QString::number(rest), 2);
}

// Compares with the ASCII digits only; digits of other scripts are dropped, as are signs and
// decimal separators.
QString DigitsOnly(const QString& text)
{
    QString digits;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    return digits;
}

}  // namespace talvero::records
