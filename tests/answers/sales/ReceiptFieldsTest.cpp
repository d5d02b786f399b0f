// The readers of a receipt line's fields and the date and time texts its rows store.
#include "answers/sales/ReceiptRows.h"
#include "answers/sales/SalesFields.h"

#include <gtest/gtest.h>

namespace talvero::answers::sales {
namespace {

TEST(ReceiptFields, NumbersAreDigitsWithBlanksAroundAndOneMinusInFront)
{
    struct Case {
        const char* field;
        std::optional<qint64> value;
    };
    const Case cases[] = {
        {"0042", 42},
        {"  7 ", 7},
        {"-0012", -12},
        {" -3", -3},
        {"999999999999999999", 999999999999999999LL},  // 18 digits: the widest field
        {"1000000000000000000", std::nullopt},  // 19 digits
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"--1", std::nullopt},
        {"+1", std::nullopt},
        {"1 2", std::nullopt},
        {"12a", std::nullopt},
        {"- 1", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(FieldValue(QString::fromLatin1(c.field)), c.value);
    }
}

TEST(ReceiptFields, DatesAndTimesAreWrittenWithZerosInFront)
{
    EXPECT_EQ(DateValue(QDate(2026, 5, 1)), QStringLiteral("2026-05-01"));
    EXPECT_EQ(DateValue(QDate(2099, 12, 31)), QStringLiteral("2099-12-31"));
    EXPECT_EQ(DateValue(QDate(999, 1, 9)), QStringLiteral("0999-01-09"));
    EXPECT_EQ(TimeValue(QTime(0, 5)), QStringLiteral("00:05"));
    EXPECT_EQ(TimeValue(QTime(23, 59)), QStringLiteral("23:59"));
}

}  // namespace
}  // namespace talvero::answers::sales
