#include "records/RecordFields.h"

#include "platform/basic/Conversions.h"

#include <algorithm>
#include <cmath>

namespace talvero::records {

namespace {

// `text` cut to `width`, or filled up to it with `fill` before or after it, made in one string.
QString padded(const QString& text, int width, QLatin1Char fill, bool fillBefore)
{
    if (text.size() >= width)
        return text.left(width);
    QString out(width, Qt::Uninitialized);
    QChar* at = out.data();
    const qsizetype filled = width - text.size();
    std::fill_n(fillBefore ? at : at + text.size(), filled, QChar(fill));
    std::copy_n(text.constData(), text.size(), fillBefore ? at + filled : at);
    return out;
}

}  // namespace

QString PadZero(const basic::Variant& value, int width)
{
    if (width < 0)
        return {};
    const QString text = value.isNull() || value.isEmpty() ? QString() : basic::CStr(value);
    return padded(text, width, QLatin1Char('0'), true);
}

QString LastDigits(const basic::Variant& value, int width)
{
    if (width < 0)
        return {};
    const QString text = value.isNull() || value.isEmpty() ? QString() : basic::CStr(value);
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
    return first + PadZero(command, 5) + PadZero(operation, 4) + PadZero(department, 4) + PadZero(scale, 2);
}

QString FormatPercent(double rate)
{
    // A rate stored as 22.05 is 2204.99.. hundredths in binary: read it at 15 significant
    // digits, as its decimal text shows it, before rounding half away from zero.
    const double hundredths = std::round(QString::number(rate * 100.0, 'g', 15).toDouble());
    const auto whole = static_cast<long long>(hundredths / 100.0);
    const auto rest = static_cast<long long>(hundredths) - whole * 100;
    return PadZero(QString::number(whole), 2) + PadZero(QString::number(rest), 2);
}

QString DigitsOnly(const QString& text)
{
    QString digits;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    return digits;
}

}  // namespace talvero::records
