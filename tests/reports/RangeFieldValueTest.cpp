// What a report window's range field gives the report: the number typed, however short.
#include "reports/ReportDialogValues.h"

#include <gtest/gtest.h>

namespace talvero::reports {
namespace {

TEST(RangeFieldValue, TheDigitsTypedEmptyOrTheTextThatIsNoNumber)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1___", "1"},   {"0001", "0001"}, {"_12_", "12"}, {" 7  ", "7"}, {"1_2_", "12"},
        {"____", ""},    {"", ""},         {"1A__", "1A__"}, {"-1__", "-1__"}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(RangeFieldValue(QString::fromLatin1(text)), QString::fromLatin1(value)) << text;
}

}  // namespace
}  // namespace talvero::reports
