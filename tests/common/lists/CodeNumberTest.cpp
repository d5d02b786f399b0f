/*
 * Checks that CodeText reads a text as one whole number and writes that number anew, or gives no
 * value at all.
 */
#include "common/lists/ListQuery.h"
#include "support/CaseName.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace talvero::common::lists;

namespace {

struct CodeCase {
    const char* name;
    const char* text;
    std::optional<QString> code;
};

class CodeRule : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CodeRule, ReadsWholeNumbersOnly) { EXPECT_EQ(CodeText(QString::fromUtf8(GetParam().text)), GetParam().code); }

// The result is the number's own text and not the trimmed input: "+5" gives "5" and "007" gives
// "7". Whatever follows the number, even a decimal comma, rejects the whole text, and an empty
// text is not read as 0.
const CodeCase kCodeCases[] = {
    {"Digits", "12", QStringLiteral("12")},
    {"BlanksAround", "  7 ", QStringLiteral("7")},
    {"Signs", "+5", QStringLiteral("5")},
    {"Negative", "-3", QStringLiteral("-3")},
    {"LeadingZeros", "007", QStringLiteral("7")},
    {"Empty", "", std::nullopt},
    {"Blanks", "   ", std::nullopt},
    {"TrailingLetter", "5a", std::nullopt},
    {"SqlAfterTheNumber", "5 OR 1=1", std::nullopt},
    {"Decimal", "1,5", std::nullopt},
    {"Exponent", "1e3", std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(Cases, CodeRule, ::testing::ValuesIn(kCodeCases), talvero::test::CaseName{});

}  // namespace
