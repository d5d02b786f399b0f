/*
 * Turns a stored flag value into three date format indexes. DecodeDateFlags has FlagWord pack a
 * text of 16 binary digits into four hexadecimal digits, spreads that word back into 16 bits with
 * HexWordBits and reads three groups of three bits from it.
 */
#include "commands/LabelFlags.h"

#include "platform/basic/Conversions.h"
#include "transfer/RecordFields.h"

namespace talvero::commands {

QString NibbleToHex(const QString& bits)
{
    // Val reads the bits as a decimal number, so leading zeros don't count: "0101" and "101" both
    // give 101 and match the pattern of 5.
    const double value = basic::Val(bits);
    for (int n = 0; n < 16; ++n) {
        const QString pattern = QString::number(n, 2).rightJustified(4, QLatin1Char('0'));
        if (basic::Val(pattern) == value)
            return QString::number(n, 16).toUpper();
    }
    return {};
}

QString HexToNibble(const QString& digit)
{
    static const QString digits = QStringLiteral("0123456789ABCDEF");
    if (digit.size() != 1 || !digits.contains(digit.at(0)))
        return {};
    return QString::number(digits.indexOf(digit.at(0)), 2).rightJustified(4, QLatin1Char('0'));
}

QString HexWordBits(const QString& word)
{
    QString bits;
    for (int digit = 0; digit < 4; ++digit) {
        const QString nibble = HexToNibble(word.mid(digit, 1));
        bits += nibble.isEmpty() ? QStringLiteral("0000") : nibble;
    }
    return bits;
}

basic::Variant FlagWord(const basic::Variant& stored)
{
    if (stored.isNull() || stored.isEmpty())
        return stored;
    const QString text = stored.toString();
    if (text.size() != 16)
        return stored;
    QString word;
    for (int i = 0; i < 16; i += 4) {
        const QString digit = transfer::BinToHex(text.mid(i, 4));
        if (digit.isEmpty())
            return stored;
        word += digit;
    }
    return word;
}

DateFormatIndexes DecodeDateFlags(const basic::Variant& dflags)
{
    const basic::Variant packed = FlagWord(dflags);
    const QString word = (packed.isNull() ? QString() : packed.toString()).rightJustified(4, QLatin1Char('0'));
    const QString bits = HexWordBits(word);
    const auto index = [&bits](int from) {
        return static_cast<int>(basic::Val(NibbleToHex(QLatin1Char('0') + bits.mid(from - 1, 3))));
    };
    // Positions count from 1 at the left. The word 0053 spreads to 0000000001010011, so bits 14 to
    // 16 give 3, 11 to 13 give 2 and 8 to 10 give 1.
    return {index(14), index(11), index(8)};
}

}  // namespace talvero::commands
