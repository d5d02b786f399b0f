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

// Margin and cost of 1500 g sold for 22.50: an article's cost as the shop writes it, or no cost.
TEST(ReceiptFields, MarginAndCostComeFromTheCostTextOrAreNothing)
{
    struct Case {
        const char* cost;
        qint64 margin;
        double costOfSale;
    };
    const Case cases[] = {
        {"10,00", 750, 15000}, {" 0,80 ", 2130, 1200}, {"0.80", 2130, 1200}, {"0", 0, 0},
        {"", 0, 0},            {"abc", 0, 0},         {"-3", 0, 0},         {" 0 ", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cost);
        EXPECT_EQ(SaleMargin(1500, 2250, QString::fromLatin1(c.cost)), c.margin);
        EXPECT_DOUBLE_EQ(SaleCost(QString::fromLatin1(c.cost), 1500, 0), c.costOfSale);
    }
}

}  // namespace
}  // namespace talvero::answers::sales
