#include "common/NumberForms.h"

#include "common/Blanks.h"
#include "platform/basic/Variant.h"

#include <cmath>

namespace talvero::common {

std::optional<double> ReadRegional(const QString& text)
{
    QString t = TrimBlanks(text);
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty() || t.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return std::nullopt;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

QString RegionalText(double value) { return basic::Variant(value).toString(); }
QString RegionalText(float value) { return basic::Variant(value).toString(); }

QString RegionalSingleDigits(double value)
{
    return QString::number(value, 'g', 7).toUpper().replace(QLatin1Char('.'), QLatin1Char(','));
}

double ValInvariant(const QString& text)
{
    QString digits;
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
            ++i;
    };
    skipBlanks();
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        digits += text.at(i++);
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
        else if (c == QLatin1Char('.') && !point) {
            point = true;
            digits += c;
        } else if (c != QLatin1Char(' ') && c != QLatin1Char('\t'))
            break;
    }
    bool ok = false;
    const double d = digits.toDouble(&ok);
    return ok ? d : 0.0;
}

QString InvariantText(float value)
{
    QString s = QString::number(value, 'g', 7).toUpper();
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0.")))
        s.remove(1, 1);
    return s;
}

double RoundHalfAway(double value, int decimals)
{
    // Work on the 15-digit decimal form, as the old Format did, so 1.005 rounds to 1.01.
    const double shown = QString::number(value, 'g', 15).toDouble();
    const double scale = std::pow(10.0, decimals);
    const double scaled = QString::number(shown * scale, 'g', 15).toDouble();
    return std::round(scaled) / scale;
}

double RoundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

}  // namespace talvero::common
