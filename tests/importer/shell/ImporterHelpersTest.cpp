/*
 * Pins two text helpers of the importer at their edges: empty text, digits outside ASCII,
 * duplicates, letter case and a shifted lower bound.
 */
#include "importer/shell/ImporterHelpers.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using namespace importer;

TEST(ImporterHelpers, IsAllDigitsTakesOnlyTheTenDigits)
{
    // Empty text passes, so a caller that needs a number has to test for emptiness itself.
    EXPECT_TRUE(IsAllDigits(QString()));
    EXPECT_TRUE(IsAllDigits(QStringLiteral("0042")));
    for (const char* text : {" 42", "4.2", "-1", "42 ", "４２"})
        EXPECT_FALSE(IsAllDigits(QString::fromUtf8(text))) << text;
}

TEST(ImporterHelpers, SearchArrayGivesTheIndexFromItsLowerBound)
{
    const QStringList tares = {QStringLiteral("16"), QStringLiteral("20"), QStringLiteral("20")};
    EXPECT_EQ(SearchArray(tares, QStringLiteral("20")), 1);
    EXPECT_EQ(SearchArray(tares, QStringLiteral("16")), 0);
    EXPECT_EQ(SearchArray(tares, QStringLiteral("7")), -1);
    // The bound is added to every result: not found gives 1 - 1 = 0, and the first "20" gives 1 +
    // 1 = 2.
    EXPECT_EQ(SearchArray(tares, QStringLiteral("7"), 1), 0);
    EXPECT_EQ(SearchArray(tares, QStringLiteral("20"), 1), 2);
    EXPECT_EQ(SearchArray({QStringLiteral("Ab")}, QStringLiteral("AB")), -1);
}

}  // namespace
}  // namespace talvero::test
