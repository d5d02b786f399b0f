#include "BasicTestSupport.h"
#include "platform/basic/Format.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

using namespace talvero::basic;

struct FormatCase {
    const char* name;
    Variant value;
    const char* pattern;
    const char* expected;
};
std::ostream& operator<<(std::ostream& os, const FormatCase& c)
{
    return os << c.name << " with \"" << c.pattern << '"';
}

class FormatTable : public ::testing::TestWithParam<FormatCase> {};
TEST_P(FormatTable, Writes)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected));
}
const talvero::test::CaseName caseName;

INSTANTIATE_TEST_SUITE_P(Prices, FormatTable,
                         ::testing::Values(FormatCase{"grouped", 1234.5, "#,##0.00", "1.234,50"},
                                           FormatCase{"grouped_millions", 1234567.891, "#,##0.00", "1.234.567,89"},
                                           FormatCase{"grouped_zero", 0.0, "#,##0.00", "0,00"},
                                           FormatCase{"grouped_negative", -1234.5, "#,##0.00", "-1.234,50"},
                                           FormatCase{"brackets_negative", -2.0, "#,##0.00;(#,##0.00)", "(2,00)"},
                                           FormatCase{"brackets_positive", 12.5, "#,##0.00;(#,##0.00)", "12,50"},
                                           FormatCase{"brackets_large", -1234.567, "#,##0.00;(#,##0.00)", "(1.234,57)"},
                                           FormatCase{"half_away_from_zero", 2.675, "0.00", "2,68"},
                                           FormatCase{"half_negative", -0.125, "0.00", "-0,13"},
                                           FormatCase{"carry", 9.999, "0.00", "10,00"},
                                           FormatCase{"carry_grouped", 999999.995, "#,##0.00", "1.000.000,00"},
                                           FormatCase{"single_seven_digits", 2.675f, "0.00", "2,68"},
                                           FormatCase{"text_number", "1.234,5", "#,##0.00", "1.234,50"},
                                           FormatCase{"text_not_number", "abc", "#,##0.00", "abc"},
                                           FormatCase{"boolean", true, "0", "-1"}),
                         caseName);

INSTANTIATE_TEST_SUITE_P(
    Totals, FormatTable,
    ::testing::Values(
        FormatCase{"hash_total", 1234.5, "###,###,###,###.#0", "1.234,50"},
        FormatCase{"hash_total_fraction", 0.5, "###,###,###,###.#0", ",50"},
        FormatCase{"hash_total_zero", 0.0, "###,###,###,###.#0", ",00"},
        FormatCase{"hash_total_negative", -7.0, "###,###,###,###.#0", "-7,00"},
        FormatCase{"euro_values", 1234.5, "###,###,###.00", "1.234,50"},
        FormatCase{"euro_values_zero", 0.0, "###,###,###.00", ",00"}, FormatCase{"percent_field", 4.0, "#.#0", "4,00"},
        FormatCase{"percent_field_fraction", 22.5, "#.#0", "22,50"}, FormatCase{"tare", 250.0, "###,###,##0", "250"},
        FormatCase{"tare_zero", 0.0, "###,###,##0", "0"}, FormatCase{"tare_grouped", 1250.0, "###,###,##0", "1.250"},
        FormatCase{"four_hashes", 25.0, "####", "25"}, FormatCase{"four_hashes_zero", 0.0, "####", ""},
        FormatCase{"zero_filled", 42.0, "00000", "00042"}, FormatCase{"zero_filled_rounds", 41.5, "00000", "00042"},
        FormatCase{"zero_filled_longer", 1234567.0, "00000", "1234567"},
        FormatCase{"two_decimals", 3.14159, "0.00", "3,14"}, FormatCase{"three_decimals", 1.5, "0.000", "1,500"},
        FormatCase{"literal_suffix", 250.0, "0\" Grammi\"", "250 Grammi"}),
    caseName);

// "#.##" as the lire-to-euro conversion uses it: at most two decimals, the comma always written.
INSTANTIATE_TEST_SUITE_P(Euro, FormatTable,
                         ::testing::Values(FormatCase{"ten_thousand_lire", 10000 / 1936.27, "#.##", "5,16"},
                                           FormatCase{"thousand_lire", 1000 / 1936.27, "#.##", ",52"},
                                           FormatCase{"ten_lire", 10 / 1936.27, "#.##", ",01"},
                                           FormatCase{"nine_lire", 9 / 1936.27, "#.##", ","},
                                           FormatCase{"one_decimal", 11.2, "#.##", "11,2"},
                                           FormatCase{"whole", 5.0, "#.##", "5,"}),
                         caseName);

INSTANTIATE_TEST_SUITE_P(
    Dates, FormatTable,
    ::testing::Values(FormatCase{"italian", QDateTime(QDate(2024, 3, 7), QTime(9, 5, 3)), "dd/mm/yyyy", "07/03/2024"},
                      FormatCase{"short_year", QDate(2024, 3, 7), "dd/mm/yy", "07/03/24"},
                      FormatCase{"unpadded", QDate(2024, 3, 7), "d/m/yyyy", "7/3/2024"},
                      FormatCase{"sql_literal", QDate(2024, 12, 20), "yyyy/mm/dd", "2024/12/20"},
                      FormatCase{"us_literal", QDate(2024, 3, 7), "mm-dd-yy", "03-07-24"},
                      FormatCase{"iso", QDate(2024, 3, 7), "yyyy-mm-dd", "2024-03-07"},
                      FormatCase{"compact", QDate(2024, 3, 7), "yyyymmdd", "20240307"},
                      FormatCase{"label", QDate(2024, 3, 7), "ddmmyy", "070324"},
                      FormatCase{"dashes", QDate(2024, 3, 7), "dd-mm-yyyy", "07-03-2024"},
                      FormatCase{"hour_minute", QDateTime(QDate(2024, 3, 7), QTime(9, 5, 3)), "hh:nn", "09:05"},
                      FormatCase{"hour_mm_is_minutes", QDateTime(QDate(2024, 3, 7), QTime(9, 5, 3)), "hh:mm", "09:05"},
                      FormatCase{"time", QDateTime(QDate(2024, 3, 7), QTime(18, 5, 3)), "hh:nn:ss", "18:05:03"},
                      FormatCase{"log_stamp", QDateTime(QDate(2024, 3, 7), QTime(18, 5, 3)), "yyyy-mm-dd hh:mm:ss",
                                 "2024-03-07 18:05:03"},
                      FormatCase{"dash_stamp", QDateTime(QDate(2024, 3, 7), QTime(18, 5, 3)), "dd-mm-yyyy hh:nn:ss",
                                 "07-03-2024 18:05:03"},
                      FormatCase{"upper_case", QDate(2024, 3, 7), "DD/MM/YYYY", "07/03/2024"},
                      FormatCase{"names", QDate(2024, 3, 7), "dddd d mmmm yyyy", "giovedì 7 marzo 2024"},
                      FormatCase{"short_names", QDate(2024, 3, 7), "ddd d mmm", "gio 7 mar"},
                      FormatCase{"quoted", QDate(2024, 3, 7), "\"Data: \"dd/mm", "Data: 07/03"},
                      FormatCase{"from_day_number", int32_t{45358}, "dd/mm/yyyy", "07/03/2024"},
                      FormatCase{"from_text", "7/3/2024", "yyyy/mm/dd", "2024/03/07"},
                      FormatCase{"from_text_not_date", "abc", "dd/mm/yyyy", "abc"},
                      FormatCase{"empty_is_day_zero", Variant(), "dd/mm/yyyy", "30/12/1899"}),
    caseName);

// Patterns outside the supported rules fall back to the general format (CStr).
INSTANTIATE_TEST_SUITE_P(Fallback, FormatTable,
                         ::testing::Values(FormatCase{"no_pattern", 1234.5, "", "1234,5"},
                                           FormatCase{"scientific", 1234.5, "0.00E+00", "1234,5"},
                                           FormatCase{"percent", 0.5, "0%", "0,5"},
                                           FormatCase{"named", 1234.5, "Standard", "1234,5"},
                                           FormatCase{"am_pm", QDateTime(QDate(2024, 3, 7), QTime(18, 5)),
                                                      "hh:nn AM/PM", "07/03/2024 18:05:00"}),
                         caseName);

TEST(Format, NullRaisesError94)
{
    EXPECT_TRUE(raisesError([] { (void)Format(Variant::null(), QStringLiteral("0.00")); }, err::InvalidUseOfNull));
}

TEST(Format, ZeroSectionIsUsedForZero)
{
    EXPECT_EQ(Format(0.0, QStringLiteral("0.00;(0.00);\"zero\"")), QStringLiteral("zero"));
    EXPECT_EQ(Format(-1.0, QStringLiteral("0.00;;\"zero\"")), QStringLiteral("-1,00"));
}
