#include "records/HexWord.h"

#include "platform/basic/Conversions.h"

#include <array>

namespace talvero::records {

namespace {

constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

// The value of "0"/"1" characters read as binary; -1 when another character is among them.
int nibbleValue(QStringView bits)
{
    int value = 0;
    for (const QChar c : bits) {
        if (c != QLatin1Char('0') && c != QLatin1Char('1'))
            return -1;
        value = value * 2 + (c == QLatin1Char('1') ? 1 : 0);
    }
    return value;
}

}  // namespace

QString BinToHex(const QString& bits)
{
    const int value = bits.size() == 4 ? nibbleValue(bits) : -1;
    return value < 0 ? QString() : QString(QChar(kHexDigits[value]));
}

QString HexWordOf(const QString& bits)
{
    if (bits.size() != 16)
        return {};
    QChar word[4];
    for (int i = 0; i < 4; ++i) {
        const int value = nibbleValue(QStringView(bits).sliced(i * 4, 4));
        if (value < 0)
            return {};
        word[i] = QChar(kHexDigits[value]);
    }
    return QString(word, 4);
}

QString NibbleToHex(const QString& bits)
{
    // The value of each nibble's four binary digits read as a number ("0101" is 101), made once.
    static const std::array<double, 16> patterns = [] {
        std::array<double, 16> values{};
        for (int n = 0; n < 16; ++n)
            values[n] = basic::Val(QString::number(n, 2).rightJustified(4, QLatin1Char('0')));
        return values;
    }();
    const double value = basic::Val(bits);
    for (int n = 0; n < 16; ++n) {
        if (patterns[n] == value)
            return QString::number(n, 16).toUpper();
    }
    return {};
}

namespace {

// The four binary digits of each hex digit, made once.
const std::array<QString, 16>& nibbles()
{
    static const std::array<QString, 16> out = [] {
        std::array<QString, 16> bits;
        for (int n = 0; n < 16; ++n)
            bits[n] = QString::number(n, 2).rightJustified(4, QLatin1Char('0'));
        return bits;
    }();
    return out;
}

// The value of an upper-case hex digit; -1 for any other character.
qsizetype hexValue(QChar digit) { return QStringView(kHexDigits).indexOf(digit); }

}  // namespace

QString HexToNibble(const QString& digit)
{
    const qsizetype n = digit.size() == 1 ? hexValue(digit.at(0)) : -1;
    return n < 0 ? QString() : nibbles()[n];
}

QString HexWordBits(const QString& word)
{
    QString bits;
    bits.reserve(16);
    for (int digit = 0; digit < 4; ++digit) {
        const qsizetype n = digit < word.size() ? hexValue(word.at(digit)) : -1;
        if (n < 0)
            bits += QLatin1StringView("0000");
        else
            bits += nibbles()[n];
    }
    return bits;
}

basic::Variant FlagWord(const basic::Variant& stored)
{
    if (stored.isNull() || stored.isEmpty())
        return stored;
    const QString word = HexWordOf(stored.toString());
    return word.isEmpty() ? stored : basic::Variant(word);
}

DateFormatIndexes DecodeDateFlags(const basic::Variant& dflags)
{
    const basic::Variant packed = FlagWord(dflags);
    const QString word = (packed.isNull() ? QString() : packed.toString()).rightJustified(4, QLatin1Char('0'));
    const QString bits = HexWordBits(word);
    // The three binary digits from `from` as a number (bits holds sixteen of them, '0' or '1').
    const auto index = [&bits](int from) {
        int value = 0;
        for (qsizetype i = from - 1; i < from + 2; ++i)
            value = value * 2 + (bits.at(i) == QLatin1Char('1') ? 1 : 0);
        return value;
    };
    return {index(14), index(11), index(8)};
}

}  // namespace talvero::records
