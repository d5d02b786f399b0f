#include "common/NumberText.h"

#include "platform/basic/Conversions.h"

namespace talvero::common {

QString NumToDot(float value)
{
    const QString s = basic::Str(basic::Variant(value));
    return s.startsWith(QLatin1Char(' ')) ? s.mid(1) : s;
}

QString TogliPunti(const QString& text)
{
    QString r = text;
    return r.remove(QLatin1Char('.'));
}

QString CommaToDot(const QString& text)
{
    QString r = text;
    const qsizetype comma = r.indexOf(QLatin1Char(','));
    if (comma >= 0)
        r[comma] = QLatin1Char('.');
    return r;
}

QString CommaToDotAll(const QString& text)
{
    QString r = text;
    return r.replace(QLatin1Char(','), QLatin1Char('.'));
}

QString FormatPeso(const QString& grams)
{
    const QString padded = QStringLiteral("000000000") + grams;
    const double kilos = basic::Val(basic::Variant(padded.left(padded.size() - 3)));
    const QString g = grams.right(3).rightJustified(3, QLatin1Char('0'));
    return QString::number(kilos, 'f', 0) + QLatin1Char(',') + g;
}

}  // namespace talvero::common
