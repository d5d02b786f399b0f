/*
 * Checks how values become fixed-width record text (zero and blank padding, percentages, command
 * headers, hex digits) and how font indexes are mapped through a table read from CONVFONT.CSV. The
 * formatting cases are rows of one parameterised test. The font tests write the file, call
 * LoadConvFont and then ask ConvFontB and ConvFontU; the table is shared state, so the fixture
 * resets it before and after each test.
 */
#include "platform/files/ProgramFolder.h"
#include "platform/files/TextFile.h"
#include "state/TransferState.h"
#include "support/ProgramFolder.h"
#include "records/ConvFont.h"
#include "records/HexWord.h"
#include "records/RecordFields.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>
#include <limits>

using namespace talvero;
using namespace talvero::records;
using namespace talvero::transfer;
using basic::Variant;

namespace {

// actual already holds the result: the conversions run while the list of cases is built, and the
// test only compares. name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct FieldCase {
    const char* name;
    QString actual;
    const char* expected;
};

class RecordFieldCases : public ::testing::TestWithParam<FieldCase> {};

TEST_P(RecordFieldCases, GiveTheRecordText) { EXPECT_EQ(GetParam().actual, QString::fromLatin1(GetParam().expected)); }

// The first header reads 000207, 0001, 0012, 03, and a department of 12345 keeps 1234 in its four
// columns. Padding works on the written number: -42 in five columns is 00-42, with the sign behind
// the zeros, and 2.5 is written with a comma. Percentages are rounded to hundredths and written
// without a separator, so 4.999 becomes 500 and then 0500.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordFieldCases,
    ::testing::Values(
        FieldCase{"HeaderOfArticleRecord", CommandHeader("0", 207, 1, 12, 3), "0002070001001203"},
        FieldCase{"HeaderCutsLongDepartment", CommandHeader("0", "207", 1, 12345, 3), "0002070001123403"},
        FieldCase{"HeaderNullFieldsAreZeros", CommandHeader("0", Variant::null(), Variant::null(), 0, Variant()),
                  "0000000000000000"},
        FieldCase{"PadZeroKeepsFirstCharacters", PadZero("12345", 4), "1234"},
        FieldCase{"PadZeroFillsNumber", PadZero(7, 3), "007"},
        FieldCase{"PadZeroOfNullIsZeros", PadZero(Variant::null(), 2), "00"},
        FieldCase{"PadZeroNegativeWidth", PadZero(7, -1), ""},
        FieldCase{"PadZeroNegativeNumber", PadZero(-42, 5), "00-42"},
        FieldCase{"PadZeroShortInteger", PadZero(Variant(int16_t{-7}), 3), "0-7"},
        FieldCase{"PadZeroLowestLong", PadZero(Variant(std::numeric_limits<int32_t>::min()), 4), "-214"},
        FieldCase{"PadZeroNumberKeepsFirstDigits", PadZero(123456, 4), "1234"},
        FieldCase{"PadZeroFraction", PadZero(2.5, 4), "02,5"}, FieldCase{"PadTextFills", PadText("AB", 4), "AB  "},
        FieldCase{"PadTextCuts", PadText("ABCDE", 3), "ABC"}, FieldCase{"PadTextNegativeWidth", PadText("AB", -2), ""},
        FieldCase{"PercentHalf", FormatPercent(22.5), "2250"}, FieldCase{"PercentTenths", FormatPercent(4.1), "0410"},
        FieldCase{"PercentStoredHundredths", FormatPercent(22.05), "2205"},
        FieldCase{"PercentSingleHundredths", FormatPercent(static_cast<double>(22.05f)), "2205"},
        FieldCase{"PercentWhole", FormatPercent(10), "1000"},
        FieldCase{"PercentHundredthsCarry", FormatPercent(4.999), "0500"},
        FieldCase{"PercentHalfHundredthUp", FormatPercent(21.005), "2101"},
        FieldCase{"PercentZero", FormatPercent(0), "0000"}, FieldCase{"HexA", BinToHex("1010"), "A"},
        FieldCase{"HexZero", BinToHex("0000"), "0"}, FieldCase{"HexF", BinToHex("1111"), "F"},
        FieldCase{"HexNotBinary", BinToHex("2"), ""}, FieldCase{"HexTooShort", BinToHex("101"), ""},
        FieldCase{"HexOtherDigit", BinToHex("1021"), ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordFieldAppend, AddsTheFieldsBehindTheTextThere)
{
    QString record = QStringLiteral("AB");
    AppendPadZero(record, 5, 3);
    AppendPadText(record, u"xy", 3);
    AppendPadZero(record, Variant::null(), 2);
    AppendPadText(record, u"long", 2);
    // Built up as AB, 005, "xy " with its fill blank, 00 for the null, and lo, the first two
    // characters of long.
    EXPECT_EQ(record, "AB005xy 00lo");
}

class ConvFontTest : public ::testing::Test {
protected:
    ConvFontTest() { ResetTransferState(); }
    ~ConvFontTest() override { ResetTransferState(); }
    void writeTable(const QStringList& lines)
    {
        files::WriteLines(files::ProgramFile(QStringLiteral("CONVFONT.CSV")), lines);
    }
    test::ProgramFolder folder;
};

TEST_F(ConvFontTest, WithoutTheFileEveryIndexIsItself)
{
    LoadConvFont();
    EXPECT_EQ(ConvFontB(5), "05");
    EXPECT_EQ(ConvFontU(5), "5");
    // ConvFontB gives two characters and keeps the last ones, so 123 becomes 23, whereas PadZero
    // keeps the first. A negative index gives zero.
    EXPECT_EQ(ConvFontB(123), "23");
    EXPECT_EQ(ConvFontB(-1), "00");
    EXPECT_EQ(ConvFontU(-1), "0");
}

TEST_F(ConvFontTest, RowsMapTheirIndexAndGrowTheTableWithIdentity)
{
    // Only the first letter of the first field counts, in either case: "Uxx, 2 ,17,extra" maps U
    // index 2 to 17, with the blanks trimmed and the fourth field ignored.
    writeTable({QStringLiteral("b,5,9"), QStringLiteral("Uxx, 2 ,17,extra"), QStringLiteral("X,1,4"),
                QStringLiteral("B,6"), QStringLiteral("b,5,12")});
    LoadConvFont();
    EXPECT_EQ(ConvFontB(5), "12");  // a later row for the same index replaces the earlier one
    EXPECT_EQ(ConvFontB(3), "03");
    EXPECT_EQ(ConvFontB(1), "01");  // the "X" row is skipped
    EXPECT_EQ(ConvFontB(6), "06");  // a row of two fields is skipped
    EXPECT_EQ(ConvFontU(2), "17");
    EXPECT_EQ(ConvFontU(1), "1");
    // The highest index mapped is 5, so the table holds 0 to 5. The skipped row for index 6 did
    // not make it grow.
    EXPECT_EQ(FontMapB.size(), 6u);
}

TEST_F(ConvFontTest, AnErrorEndsTheLoadAndKeepsTheRowsBeforeIt)
{
    // The index -1 ends the load, so 2 is already mapped to 7 while the row for 4 is not reached
    // and 4 stays itself.
    writeTable({QStringLiteral("B,2,7"), QStringLiteral("B,-1,3"), QStringLiteral("B,4,8")});
    LoadConvFont();
    EXPECT_EQ(ConvFontB(2), "07");
    EXPECT_EQ(ConvFontB(4), "04");
    // Here the first row fails on its value, 70000, so neither row takes effect.
    writeTable({QStringLiteral("U,1,70000"), QStringLiteral("U,2,5")});
    LoadConvFont();
    EXPECT_EQ(ConvFontU(1), "1");
    EXPECT_EQ(ConvFontU(2), "2");
}

}  // namespace
