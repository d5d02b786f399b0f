#include "BasicTestSupport.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace talvero::basic;

// ---- CInt / CLng: halves to the even neighbour, overflow raises error 6 ----

struct RoundCase {
    const char* name;
    Variant value;
    long expected;  // ignored when error != 0
    long error;
};
std::ostream& operator<<(std::ostream& os, const RoundCase& c) { return os << c.name; }

class CIntTable : public ::testing::TestWithParam<RoundCase> {};
TEST_P(CIntTable, Converts)
{
    const RoundCase& c = GetParam();
    if (c.error)
        EXPECT_TRUE(raisesError([&] { (void)CInt(c.value); }, c.error));
    else
        EXPECT_EQ(CInt(c.value), c.expected);
}
INSTANTIATE_TEST_SUITE_P(
    Table, CIntTable,
    ::testing::Values(RoundCase{"two_and_half", 2.5, 2, 0}, RoundCase{"three_and_half", 3.5, 4, 0},
                      RoundCase{"minus_two_and_half", -2.5, -2, 0}, RoundCase{"minus_three_and_half", -3.5, -4, 0},
                      RoundCase{"half", 0.5, 0, 0}, RoundCase{"one_and_half", 1.5, 2, 0},
                      RoundCase{"above_half", 2.5000001, 3, 0}, RoundCase{"minus_below_half", -0.4, 0, 0},
                      RoundCase{"top_below_half", 32767.4, 32767, 0}, RoundCase{"bottom_half", -32768.5, -32768, 0},
                      RoundCase{"top_half_overflows", 32767.5, 0, err::Overflow},
                      RoundCase{"below_bottom_overflows", -32769.0, 0, err::Overflow},
                      RoundCase{"text_decimal_comma", "2,5", 2, 0}, RoundCase{"text_blanks", " 12 ", 12, 0},
                      RoundCase{"text_grouped", "1.234", 1234, 0}, RoundCase{"true_is_minus_one", true, -1, 0},
                      RoundCase{"text_not_number", "abc", 0, err::TypeMismatch},
                      RoundCase{"text_empty", "", 0, err::TypeMismatch}, RoundCase{"text_point_groups", "2.5", 25, 0},
                      RoundCase{"null", Variant::null(), 0, err::InvalidUseOfNull}),
    talvero::test::CaseName{});

class CLngTable : public ::testing::TestWithParam<RoundCase> {};
TEST_P(CLngTable, Converts)
{
    const RoundCase& c = GetParam();
    if (c.error)
        EXPECT_TRUE(raisesError([&] { (void)CLng(c.value); }, c.error));
    else
        EXPECT_EQ(CLng(c.value), c.expected);
}
INSTANTIATE_TEST_SUITE_P(
    Table, CLngTable,
    ::testing::Values(
        RoundCase{"italian_grouped_half_even", "1.234,5", 1234, 0},
        RoundCase{"italian_grouped_half_up", "1.235,5", 1236, 0}, RoundCase{"above_integer_range", 32767.5, 32768, 0},
        RoundCase{"top", 2147483647.4, 2147483647, 0}, RoundCase{"top_half_overflows", 2147483647.5, 0, err::Overflow},
        RoundCase{"bottom_half", -2147483648.5, -2147483648L, 0}, RoundCase{"text_negative_trailing", "12-", -12, 0},
        RoundCase{"text_brackets", "(7)", -7, 0}, RoundCase{"text_exponent", "1,5E3", 1500, 0},
        RoundCase{"text_hex", "&HFF", 255, 0}, RoundCase{"text_hex_16bit", "&HFFFF", -1, 0},
        RoundCase{"text_hex_32bit", "&H10000", 65536, 0}, RoundCase{"text_two_commas", "1,2,3", 0, err::TypeMismatch},
        RoundCase{"text_overflow", "1E400", 0, err::Overflow}),
    talvero::test::CaseName{});

// ---- CStr / CSng / CDbl: 7 and 15 significant digits, decimal comma ----

struct TextCase {
    const char* name;
    Variant value;
    const char* expected;
};
std::ostream& operator<<(std::ostream& os, const TextCase& c) { return os << c.name; }

class CStrTable : public ::testing::TestWithParam<TextCase> {};
TEST_P(CStrTable, Writes) { EXPECT_EQ(CStr(GetParam().value), QString::fromUtf8(GetParam().expected)); }
INSTANTIATE_TEST_SUITE_P(Table, CStrTable,
                         ::testing::Values(TextCase{"single_of_double", CSng(22.950819672), "22,95082"},
                                           TextCase{"double", 22.950819672, "22,950819672"},
                                           TextCase{"double_third", 1.0 / 3.0, "0,333333333333333"},
                                           TextCase{"single_third", 1.0f / 3.0f, "0,3333333"},
                                           TextCase{"single_tenth", 0.1f, "0,1"},
                                           TextCase{"double_whole", 1234.0, "1234"},
                                           TextCase{"negative", -12.5, "-12,5"}, TextCase{"small", 0.0001, "0,0001"},
                                           TextCase{"smaller", 0.00001, "1E-05"},
                                           TextCase{"large_double", 1e15, "1E+15"},
                                           TextCase{"large_double_below", 123456789012345.0, "123456789012345"},
                                           TextCase{"large_single", 12345678.0f, "1,234568E+07"},
                                           TextCase{"large_single_below", 9999999.0f, "9999999"},
                                           TextCase{"negative_whole", -1234.0, "-1234"},
                                           TextCase{"negative_zero", -0.0, "0"}, TextCase{"integer", int16_t{-7}, "-7"},
                                           TextCase{"long", int32_t{100000}, "100000"}, TextCase{"text", "abc", "abc"}),
                         talvero::test::CaseName{});

TEST(CSng, StoresAFloat)
{
    EXPECT_EQ(CSng(22.950819672), 22.950819672f);
    EXPECT_EQ(CSng("5,16"), 5.16f);
    EXPECT_TRUE(raisesError([] { (void)CSng(1e39); }, err::Overflow));
    EXPECT_TRUE(raisesError([] { (void)CSng("x"); }, err::TypeMismatch));
}

TEST(CDbl, ReadsItalianText)
{
    EXPECT_DOUBLE_EQ(CDbl("1.234,5"), 1234.5);
    EXPECT_DOUBLE_EQ(CDbl(" -0,25 "), -0.25);
    EXPECT_DOUBLE_EQ(CDbl(",5"), 0.5);
    EXPECT_DOUBLE_EQ(CDbl("5,"), 5.0);
    EXPECT_TRUE(raisesError([] { (void)CDbl("1,2.3"); }, err::TypeMismatch));
    EXPECT_TRUE(raisesError([] { (void)CDbl("."); }, err::TypeMismatch));
}

// Euro from lire as the shop software computes it: a double division, the cents written with
// "#.##" and read back into a single.
struct LireCase {
    const char* name;
    double lire;
    float euro;  // 0: the text does not read back as a number
};
std::ostream& operator<<(std::ostream& os, const LireCase& c) { return os << c.name; }
class LireToEuroChain : public ::testing::TestWithParam<LireCase> {};
TEST_P(LireToEuroChain, RoundsToCents)
{
    const QString cents = Format(GetParam().lire / 1936.27, QStringLiteral("#.##"));
    if (GetParam().euro == 0)
        EXPECT_FALSE(IsNumeric(cents)) << cents.toStdString();
    else
        EXPECT_EQ(CSng(cents), GetParam().euro) << cents.toStdString();
}
INSTANTIATE_TEST_SUITE_P(Table, LireToEuroChain,
                         ::testing::Values(LireCase{"ten_thousand", 10000, 5.16f}, LireCase{"thousand", 1000, 0.52f},
                                           LireCase{"ten", 10, 0.01f}, LireCase{"nine", 9, 0},
                                           LireCase{"round_sum", 19362.7, 10.0f}, LireCase{"negative", -10000, -5.16f}),
                         talvero::test::CaseName{});

// ---- Val ----

struct ValCase {
    const char* text;
    double expected;
};
std::ostream& operator<<(std::ostream& os, const ValCase& c) { return os << '"' << c.text << '"'; }

class ValTable : public ::testing::TestWithParam<ValCase> {};
TEST_P(ValTable, Reads) { EXPECT_DOUBLE_EQ(Val(GetParam().text), GetParam().expected) << GetParam().text; }
INSTANTIATE_TEST_SUITE_P(Table, ValTable,
                         ::testing::Values(ValCase{"  12 34abc", 1234}, ValCase{"&H1D", 29}, ValCase{"&h1d", 29},
                                           ValCase{"&O35", 29}, ValCase{"&35", 29}, ValCase{"&HFFFF", -1},
                                           ValCase{"&HFFFFFFFF", -1}, ValCase{"&H1G", 1}, ValCase{"&H", 0},
                                           ValCase{"2.5", 2.5}, ValCase{"7 5", 75}, ValCase{"2,5", 2},
                                           ValCase{"1.2.3", 1.2}, ValCase{"-3", -3}, ValCase{" - 3", -3},
                                           ValCase{"+4", 4}, ValCase{".5", 0.5}, ValCase{"-.5", -0.5},
                                           ValCase{"1e3", 1000}, ValCase{"1D2", 100}, ValCase{"1e", 1},
                                           ValCase{"1e+x", 1}, ValCase{"\t1\n2", 12}, ValCase{"1\r2", 1},
                                           ValCase{"abc", 0}, ValCase{"", 0}, ValCase{"-", 0}, ValCase{"000123", 123}));

TEST(Val, NumbersGoThroughTheirRegionalText)
{
    EXPECT_EQ(Val(2.5), 2.0);  // "2,5"
    EXPECT_EQ(Val(int32_t{42}), 42.0);
    EXPECT_EQ(Val(Variant()), 0.0);
}

TEST(Val, NullAndOverflowRaise)
{
    EXPECT_TRUE(raisesError([] { (void)Val(Variant::null()); }, err::InvalidUseOfNull));
    EXPECT_TRUE(raisesError([] { (void)Val("1e999"); }, err::Overflow));
    EXPECT_EQ(Val("1e-999"), 0.0);
}

// ---- Str ----

class StrTable : public ::testing::TestWithParam<TextCase> {};
TEST_P(StrTable, Writes) { EXPECT_EQ(Str(GetParam().value), QString::fromUtf8(GetParam().expected)); }
INSTANTIATE_TEST_SUITE_P(Table, StrTable,
                         ::testing::Values(TextCase{"five", int32_t{5}, " 5"},
                                           TextCase{"minus_five", int32_t{-5}, "-5"}, TextCase{"zero", 0.0, " 0"},
                                           TextCase{"decimal", 12.5, " 12.5"}, TextCase{"half", 0.5, " .5"},
                                           TextCase{"minus_half", -0.5, "-.5"}, TextCase{"single", 5.16f, " 5.16"},
                                           TextCase{"double_third", 1.0 / 3, " .333333333333333"},
                                           TextCase{"large", 1e20, " 1E+20"}, TextCase{"text", "1.234,5", " 1234.5"},
                                           TextCase{"true", true, "-1"}),
                         talvero::test::CaseName{});

// ---- IsNumeric ----

struct IsNumericCase {
    const char* name;
    Variant value;
    bool expected;
};
std::ostream& operator<<(std::ostream& os, const IsNumericCase& c) { return os << c.name; }

class IsNumericTable : public ::testing::TestWithParam<IsNumericCase> {};
TEST_P(IsNumericTable, Tells) { EXPECT_EQ(IsNumeric(GetParam().value), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(
    Table, IsNumericTable,
    ::testing::Values(IsNumericCase{"italian_decimal", "12,5", true}, IsNumericCase{"grouped", "1.234,50", true},
                      IsNumericCase{"point_groups", "12.5", true}, IsNumericCase{"blanks", "  7  ", true},
                      IsNumericCase{"sign_behind", "7-", true}, IsNumericCase{"brackets", "(7)", true},
                      IsNumericCase{"hex", "&H1F", true}, IsNumericCase{"hex_bad", "&HXY", false},
                      IsNumericCase{"hex_too_long", "&H123456789", false}, IsNumericCase{"exponent", "1E5", true},
                      IsNumericCase{"exponent_bare", "1E", false}, IsNumericCase{"empty_text", "", false},
                      IsNumericCase{"blank_text", "   ", false}, IsNumericCase{"letters", "12a", false},
                      IsNumericCase{"two_commas", "1,2,3", false}, IsNumericCase{"inner_blank", "1 2", false},
                      IsNumericCase{"empty", Variant(), true}, IsNumericCase{"null", Variant::null(), false},
                      IsNumericCase{"number", 3.5, true}, IsNumericCase{"boolean", true, true},
                      IsNumericCase{"date", QDate(2024, 3, 7), false}),
    talvero::test::CaseName{});

TEST(IntFix, RoundTowardMinusInfinityAndZero)
{
    EXPECT_EQ(Int(-2.5), -3.0);
    EXPECT_EQ(Fix(-2.5), -2.0);
    EXPECT_EQ(Int("7,9"), 7.0);
    EXPECT_TRUE(raisesError([] { (void)Int(Variant::null()); }, err::InvalidUseOfNull));
}

TEST(Round, HalvesGoToTheEvenDigit)
{
    EXPECT_DOUBLE_EQ(Round(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(Round(0.375, 2), 0.38);
    EXPECT_DOUBLE_EQ(Round(2.5), 2.0);
    EXPECT_DOUBLE_EQ(Round(-3.5), -4.0);
    EXPECT_DOUBLE_EQ(Round("11,255", 2), 11.26);
    EXPECT_DOUBLE_EQ(Round(-0.004, 2), 0.0);
    EXPECT_TRUE(raisesError([] { (void)Round(1.0, -1); }, err::InvalidProcedureCall));
    EXPECT_TRUE(raisesError([] { (void)Round(Variant::null(), 2); }, err::InvalidUseOfNull));
}
