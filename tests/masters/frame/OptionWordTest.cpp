/*
 * Checks how a stored word of four hex digits is read as sixteen on/off positions and written
 * back, first through OptionWord and then through ReadOptions and WriteOptions, which reach
 * positions by option name.
 */
#include "masters/frame/OptionWord.h"

#include <gtest/gtest.h>

using namespace talvero::masters;

namespace {

TEST(OptionWords, FourHexDigitsAreSixteenPositionsAndBack)
{
    EXPECT_EQ(OptionWord::fromHex(QStringLiteral("C006")).bits(), QStringLiteral("1100000000000110"));
    EXPECT_EQ(OptionWord::fromHex(QStringLiteral("C006")).toHex(), QStringLiteral("C006"));
    // Position 1 is the leftmost bit: 0081 is 0000 0000 1000 0001, so 9 and 16 are set.
    const OptionWord word = OptionWord::fromHex(QStringLiteral("0081"));
    for (int position = 1; position <= 16; ++position)
        EXPECT_EQ(word.at(position), position == 9 || position == 16) << position;
}

TEST(OptionWords, ACharacterThatIsNoUpperCaseHexDigitReadsAsNothingInItsOwnPlace)
{
    for (const char* stored : {"1a03", "1-03", "1 03"})
        EXPECT_EQ(OptionWord::fromHex(QString::fromUtf8(stored)).toHex(), QStringLiteral("1003")) << stored;
    // A short word fills from the left and the missing digits read as 0, so F is the first digit,
    // not the last.
    EXPECT_EQ(OptionWord::fromHex(QStringLiteral("F")).toHex(), QStringLiteral("F000"));
    EXPECT_EQ(OptionWord::fromHex(QString()).toHex(), QStringLiteral("0000"));
}

TEST(OptionWords, WritingTheShownOptionsCarriesThePositionsNotShown)
{
    const OptionMap map = {{QStringLiteral("prezzo"), 1}, {QStringLiteral("data"), 9}};
    const auto read = ReadOptions(QStringLiteral("C006"), map);
    EXPECT_TRUE(read.at(QStringLiteral("prezzo")));
    EXPECT_FALSE(read.at(QStringLiteral("data")));
    // Clearing position 1 turns the first digit from C to 4 and setting position 9 turns the third
    // from 0 to 8; the final 6 lies outside the map and stays.
    EXPECT_EQ(
        WriteOptions(QStringLiteral("C006"), map, {{QStringLiteral("prezzo"), false}, {QStringLiteral("data"), true}}),
        QStringLiteral("4086"));
    // An option left out of the values keeps its stored state.
    EXPECT_EQ(WriteOptions(QStringLiteral("C006"), map, {{QStringLiteral("data"), true}}), QStringLiteral("C086"));
}

}  // namespace
