/*
 * Checks the CRC-32 and CRC-16 of a text against known values, and that the result of one call can
 * be the start value of the next.
 */
#include "common/Crc.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace talvero::common;

namespace {

QString hex(uint32_t v, int digits)
{
    return QString::number(v, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

TEST(Crc32, CheckValueAndComplement)
{
    // The start -1 is the register with all bits set. The result comes back without the final
    // complement, so the usual check value CBF43926 appears only after ~.
    const int32_t reg = CalcCrc32(QStringLiteral("123456789"), -1);
    EXPECT_EQ(static_cast<uint32_t>(reg), 0x340BC6D9u);
    EXPECT_EQ(hex(~static_cast<uint32_t>(reg), 8), QStringLiteral("CBF43926"));
}

TEST(Crc16, CheckValue)
{
    // The cast to uint16_t comes first because BB3D is negative as an int16_t and would widen to
    // FFFFBB3D.
    EXPECT_EQ(hex(static_cast<uint16_t>(CalcCrc16(QStringLiteral("123456789"), 0)), 4), QStringLiteral("BB3D"));
}

TEST(Crc, ChainingEqualsOneRunAndEmptyKeepsTheStart)
{
    // Chaining works because the returned register is not complemented; otherwise each part would
    // need undoing first.
    EXPECT_EQ(CalcCrc32(QStringLiteral("6789"), CalcCrc32(QStringLiteral("12345"), -1)),
              CalcCrc32(QStringLiteral("123456789"), -1));
    EXPECT_EQ(CalcCrc16(QStringLiteral("6789"), CalcCrc16(QStringLiteral("12345"), 0)),
              CalcCrc16(QStringLiteral("123456789"), 0));
    for (int32_t start : {0, -1, 12345, INT32_MIN})
        EXPECT_EQ(CalcCrc32(QString(), start), start);
    for (int16_t start : {0, -1, 777, INT16_MIN})
        EXPECT_EQ(CalcCrc16(QString(), start), start);
}

TEST(Crc, HighCharactersEnterAsTheirWindows1252Byte)
{
    // "è" is 0xE8 and "€" is 0x80 in Windows-1252.
    const uint32_t expected = ~static_cast<uint32_t>(CalcCrc32(QString::fromUtf8("è€"), -1));
    EXPECT_EQ(expected, 0x3AC6E83Bu);  // CRC-32 of the bytes E8 80
    EXPECT_EQ(static_cast<uint16_t>(CalcCrc16(QString::fromUtf8("è€"), 0)), 0xA04Fu);  // CRC-16/ARC of E8 80
}

}  // namespace
