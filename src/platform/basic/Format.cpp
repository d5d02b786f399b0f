#include "platform/basic/Format.h"

#include "platform/basic/BasicError.h"
#include "platform/basic/Dates.h"
#include "platform/basic/FormatPattern.h"
#include "platform/basic/Regional.h"

#include <QDebug>

namespace talvero::basic {

namespace {

std::optional<QString> formatAsDate(const Variant& value, const QString& pattern)
{
    QDateTime d;
    if (value.type() == Variant::Type::String) {
        const QString text = value.toString();
        double number = 0;
        d = parseRegionalDate(text);
        if (!d.isValid() && parseRegionalNumber(text, number) == NumberParse::Ok)
            d = DateFromNumber(number);
        if (!d.isValid())
            return text;
    } else {
        d = value.toDate();
    }
    return formatDate(d, pattern);
}

std::optional<QString> formatAsNumber(const Variant& value, const QString& pattern)
{
    double number = 0;
    if (value.type() == Variant::Type::String) {
        const QString text = value.toString();
        if (parseRegionalNumber(text, number) != NumberParse::Ok)
            return text;
    } else {
        number = value.toDouble();
    }
    return formatNumber(number, pattern, value.type() == Variant::Type::Single ? 7 : 15);
}

}  // namespace

QString Format(const Variant& value, const QString& pattern)
{
    if (value.isNull())
        raiseError(err::InvalidUseOfNull);
    if (pattern.isEmpty())
        return value.toString();
    const auto text = pattern::isDatePattern(pattern) ? formatAsDate(value, pattern) : formatAsNumber(value, pattern);
    if (text)
        return *text;
    qWarning().noquote() << "Format: pattern not supported, general format used:" << pattern;
    return value.toString();
}

}  // namespace talvero::basic
