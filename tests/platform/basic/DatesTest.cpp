#include "BasicTestSupport.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Dates.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

using namespace talvero::basic;

struct SerialCase {
    const char* name;
    int year, month, day;
    QDate expected;
};
std::ostream& operator<<(std::ostream& os, const SerialCase& c) { return os << c.name; }

class DateSerialTable : public ::testing::TestWithParam<SerialCase> {};
TEST_P(DateSerialTable, RollsOver)
{
    const SerialCase& c = GetParam();
    EXPECT_EQ(DateSerial(c.year, c.month, c.day), c.expected);
}
INSTANTIATE_TEST_SUITE_P(Table, DateSerialTable,
                         ::testing::Values(SerialCase{"plain", 2024, 3, 7, QDate(2024, 3, 7)},
                                           SerialCase{"month_13", 2024, 13, 1, QDate(2025, 1, 1)},
                                           SerialCase{"month_25", 2024, 25, 1, QDate(2026, 1, 1)},
                                           SerialCase{"month_0", 2024, 0, 15, QDate(2023, 12, 15)},
                                           SerialCase{"month_minus_1", 2024, -1, 15, QDate(2023, 11, 15)},
                                           SerialCase{"month_minus_12", 2024, -12, 1, QDate(2022, 12, 1)},
                                           SerialCase{"day_0", 2024, 3, 0, QDate(2024, 2, 29)},
                                           SerialCase{"day_32", 2024, 1, 32, QDate(2024, 2, 1)},
                                           SerialCase{"day_minus_1", 2024, 3, -1, QDate(2024, 2, 28)},
                                           SerialCase{"day_400", 2023, 1, 400, QDate(2024, 2, 4)},
                                           SerialCase{"feb_30", 2023, 2, 30, QDate(2023, 3, 2)},
                                           SerialCase{"year_29", 29, 1, 1, QDate(2029, 1, 1)},
                                           SerialCase{"year_30", 30, 1, 1, QDate(1930, 1, 1)},
                                           SerialCase{"year_0", 0, 6, 1, QDate(2000, 6, 1)}),
                         talvero::test::CaseName{});

TEST(DateSerial, OutsideTheCalendarRaisesError5)
{
    EXPECT_TRUE(raisesError([] { (void)DateSerial(10000, 1, 1); }, err::InvalidProcedureCall));
    EXPECT_TRUE(raisesError([] { (void)DateSerial(100, 1, 0); }, err::InvalidProcedureCall));
}

TEST(DayNumber, CountsFromThe30December1899)
{
    EXPECT_EQ(DayNumber(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(DayNumber(QDate(1900, 1, 1)), 2);
    EXPECT_EQ(DayNumber(QDate(2024, 3, 7)), 45358);
    EXPECT_EQ(DayNumber(QDate(1899, 12, 29)), -1);
    EXPECT_EQ(DateFromDayNumber(45358), QDate(2024, 3, 7));
    EXPECT_EQ(DateFromDayNumber(-1), QDate(1899, 12, 29));
}

TEST(DateNumber, FractionIsTheTimeOfDay)
{
    const QDateTime noon(QDate(2024, 3, 7), QTime(12, 0));
    EXPECT_DOUBLE_EQ(DateToNumber(noon), 45358.5);
    EXPECT_EQ(DateFromNumber(45358.25), QDateTime(QDate(2024, 3, 7), QTime(6, 0)));
    // Before day 0 the fraction still counts forward from midnight.
    EXPECT_DOUBLE_EQ(DateToNumber(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    EXPECT_EQ(DateFromNumber(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_EQ(DateFromNumber(45358.9999999999), QDateTime(QDate(2024, 3, 8), QTime(0, 0)));
    EXPECT_TRUE(raisesError([] { (void)DateFromNumber(1e10); }, err::Overflow));
    EXPECT_DOUBLE_EQ(CDbl(noon), 45358.5);
    EXPECT_EQ(CDate(45358.5), noon);
    EXPECT_EQ(CLng(QDate(2024, 3, 7)), 45358);
}

struct ParseCase {
    const char* text;
    QDateTime expected;  // invalid: not a date
};
std::ostream& operator<<(std::ostream& os, const ParseCase& c) { return os << '"' << c.text << '"'; }

class RegionalDateTable : public ::testing::TestWithParam<ParseCase> {};
TEST_P(RegionalDateTable, Reads)
{
    const ParseCase& c = GetParam();
    EXPECT_EQ(parseRegionalDate(QString::fromUtf8(c.text)), c.expected);
    EXPECT_EQ(IsDate(c.text), c.expected.isValid());
}
const QDateTime march7(QDate(2024, 3, 7), QTime(0, 0));
INSTANTIATE_TEST_SUITE_P(
    Table, RegionalDateTable,
    ::testing::Values(ParseCase{"07/03/2024", march7}, ParseCase{"7/3/2024", march7}, ParseCase{"7/3/24", march7},
                      ParseCase{" 07-03-2024 ", march7}, ParseCase{"07.03.2024", march7},
                      ParseCase{"2024-03-07", march7}, ParseCase{"2024/03/07", march7},
                      ParseCase{"07/03/2024 18:05", QDateTime(QDate(2024, 3, 7), QTime(18, 5))},
                      ParseCase{"07/03/2024 18:05:30", QDateTime(QDate(2024, 3, 7), QTime(18, 5, 30))},
                      ParseCase{"2024-03-07 18:05:30", QDateTime(QDate(2024, 3, 7), QTime(18, 5, 30))},
                      ParseCase{"18:05", QDateTime(QDate(1899, 12, 30), QTime(18, 5))},
                      ParseCase{"12/31/2024", QDateTime(QDate(2024, 12, 31), QTime(0, 0))},
                      ParseCase{"1/1/30", QDateTime(QDate(1930, 1, 1), QTime(0, 0))},
                      ParseCase{"31/02/2024", QDateTime()}, ParseCase{"32/13/2024", QDateTime()},
                      ParseCase{"07/03/2024 25:00", QDateTime()}, ParseCase{"", QDateTime()},
                      ParseCase{"abc", QDateTime()}, ParseCase{"12,5", QDateTime()}, ParseCase{"07/03", QDateTime()},
                      ParseCase{"__/__/____", QDateTime()},
                      // the form "dd/mm/yyyy" at its edges: a year below 100, day and month swapped,
                      // a day that does not exist, other digits
                      ParseCase{"07/03/0050", QDateTime(QDate(1950, 3, 7), QTime(0, 0))},
                      ParseCase{"07/03/0100", QDateTime(QDate(100, 3, 7), QTime(0, 0))},
                      ParseCase{"03/31/2024", QDateTime(QDate(2024, 3, 31), QTime(0, 0))},
                      ParseCase{"29/02/2023", QDateTime()}, ParseCase{"29/02/2024", QDateTime(QDate(2024, 2, 29), QTime(0, 0))},
                      ParseCase{"00/03/2024", QDateTime()}, ParseCase{"07/3/20245", QDateTime()},
                      ParseCase{"07/03/2O24", QDateTime()}));

TEST(CDate, TextThatIsNotADateIsTypeMismatch)
{
    EXPECT_TRUE(raisesError([] { (void)CDate("31/02/2024"); }, err::TypeMismatch));
    EXPECT_TRUE(raisesError([] { (void)CDate(Variant::null()); }, err::InvalidUseOfNull));
}

TEST(CStr, DatesInTheRegionalForm)
{
    EXPECT_EQ(CStr(QDateTime(QDate(2024, 3, 7), QTime(18, 5, 3))), QStringLiteral("07/03/2024 18:05:03"));
    EXPECT_EQ(CStr(QDate(2024, 3, 7)), QStringLiteral("07/03/2024"));
    EXPECT_EQ(CStr(CDate("18:05")), QStringLiteral("18:05:00"));
    EXPECT_FALSE(IsDate(Variant::null()));
    EXPECT_FALSE(IsDate(45358));
}
