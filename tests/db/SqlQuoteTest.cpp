/*
 * Checks the three steps that turn a text into an SQL literal: cutting it to a column width,
 * doubling its apostrophes and enclosing it in quotes. The cut runs from a table of cases through
 * one parameterized test, while the other two are checked directly on short texts.
 */
#include "db/SqlQuote.h"

#include "support/QtPrint.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

using namespace talvero::db;

namespace {

struct CutCase {
    const char* name;
    const char* text;
    // Counted in characters of the text before doubling; 0 leaves nothing, while -1 cuts nothing
    // and still doubles.
    int16_t width;
    const char* expected;
};

class QuoteSqlCutCases : public ::testing::TestWithParam<CutCase> {};

TEST_P(QuoteSqlCutCases, CutsTheTextThenDoublesApostrophes)
{
    const CutCase& c = GetParam();
    // The order shows in "L'ORO" at width 4: cutting first gives L'OR, then L''OR; doubling first
    // would leave L''O and lose a character.
    EXPECT_EQ(QuoteSqlCut(QString::fromUtf8(c.text), c.width), QString::fromUtf8(c.expected));
}

// In OnlyApostrophes four are cut to two and doubled back to four, so the result equals the input
// though both steps ran.
INSTANTIATE_TEST_SUITE_P(Cases, QuoteSqlCutCases,
                         ::testing::Values(CutCase{"Apostrophe", "L'ORO", 20, "L''ORO"},
                                           CutCase{"LongerThanWidth", "ABCDEFGH", 5, "ABCDE"},
                                           CutCase{"ExactlyWidth", "ABCDE", 5, "ABCDE"},
                                           // The width is the column's: the stored value "L'OR" has 4 characters.
                                           CutCase{"ApostropheCountsOnce", "L'ORO", 4, "L''OR"},
                                           // A cut right after an apostrophe keeps it doubled, never a lone one.
                                           CutCase{"CutAfterApostrophe", "DELL'ARTE", 5, "DELL''"},
                                           // A text ending in an apostrophe is cut like any other.
                                           CutCase{"EndsInApostropheLong", "ABCDEFG'", 4, "ABCD"},
                                           CutCase{"EndsInApostropheFits", "ABC'", 4, "ABC''"},
                                           CutCase{"OnlyApostrophes", "''''", 2, "''''"},
                                           CutCase{"WidthZero", "ABC", 0, ""}, CutCase{"EmptyText", "", 5, ""},
                                           CutCase{"NegativeWidth", "A'B", -1, "A''B"}),
                         talvero::test::CaseName{});

TEST(QuoteSql, DoublesEveryApostrophe)
{
    EXPECT_EQ(QuoteSql(QStringLiteral("'")), QStringLiteral("''"));
    EXPECT_EQ(QuoteSql(QString()), QString());
    EXPECT_EQ(QuoteSql(QStringLiteral("A'B'C")), QStringLiteral("A''B''C"));
}

TEST(QuoteSqlWrap, EnclosesTheQuotedText)
{
    EXPECT_EQ(QuoteSqlWrap(QStringLiteral("L'ORO")), QStringLiteral("'L''ORO'"));
    // Blanks alone collapse to one space, the same literal a null text gives.
    EXPECT_EQ(QuoteSqlWrap(QStringLiteral("   ")), QStringLiteral("' '"));
    EXPECT_EQ(QuoteSqlWrap(QString()), QStringLiteral("' '"));
    // Outer spaces stay when the text holds anything else.
    EXPECT_EQ(QuoteSqlWrap(QStringLiteral(" a ")), QStringLiteral("' a '"));
}

}  // namespace
