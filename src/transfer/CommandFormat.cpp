/*
 * Formats the pieces of command records: padded fields, the header, hex digits and font codes.
 * PadZero and PadText both fill and cut to the width, so an overlong value cannot shift the
 * columns after it.
 */
#include "transfer/CommandFormat.h"

namespace talvero::transfer {

// With this single entry font 0 gives 0 and higher fonts pass unchanged.
std::vector<int16_t> FontMapB{0};
std::vector<int16_t> FontMapU{0};

QString PadZero(const basic::Variant& value, int width)
{
    if (width < 0)
        return {};
    const QString text = value.isNull() || value.isEmpty() ? QString() : value.toString();
    // Cutting keeps the left end: at width 4, 7 gives "0007", 12345 gives "1234" and null gives
    // "0000".
    return text.size() < width ? QString(width - text.size(), QLatin1Char('0')) + text : text.left(width);
}

QString PadText(const QString& text, int width)
{
    if (width < 0)
        return {};
    return text.size() < width ? text + QString(width - text.size(), QLatin1Char(' ')) : text.left(width);
}

QString CommandHeader(const basic::Variant& prefix, const basic::Variant& command, const basic::Variant& operation,
                      const basic::Variant& department, const basic::Variant& scale)
{
    const QString lead = prefix.isNull() || prefix.isEmpty() ? QString() : prefix.toString();
    // Fifteen columns follow the prefix: command 12, operation 1, department 3, scale 2 give
    // "000120001000302".
    return lead + PadZero(command, 5) + PadZero(operation, 4) + PadZero(department, 4) + PadZero(scale, 2);
}

QString BinToHex(const QString& bits)
{
    if (bits.size() != 4)
        return {};
    int value = 0;
    for (QChar c : bits) {
        if (c != QLatin1Char('0') && c != QLatin1Char('1'))
            return {};
        // The highest bit comes first: "1010" runs through 1, 2, 5, 10 and gives "A".
        value = value * 2 + (c == QLatin1Char('1') ? 1 : 0);
    }
    return QString::number(value, 16).toUpper();
}

namespace {

int mapped(const std::vector<int16_t>& map, int16_t font)
{
    // A font past the map's end is returned as it is; callers turn negative ones away first.
    return static_cast<size_t>(font) < map.size() ? map[static_cast<size_t>(font)] : font;
}

}  // namespace

QString ConvFontB(int16_t font)
{
    if (font < 0)
        return QStringLiteral("00");
    // Keeps the last two digits: 7 gives "07", 123 gives "23".
    return (QStringLiteral("00") + QString::number(mapped(FontMapB, font))).right(2);
}

QString ConvFontU(int16_t font)
{
    if (font < 0)
        return QStringLiteral("0");
    return QString::number(mapped(FontMapU, font));
}

}  // namespace talvero::transfer
