/*
 * Checks how the text of a dialog's number field is read: whether it is blank or within a range,
 * and how a 16-bit number is taken from the whole text or from its start.
 */
#include "common/DialogNumbers.h"
#include "support/CaseName.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace talvero::common;

namespace {

struct FieldCase {
    const char* name;
    const char* text;
    bool port;  // 1..64, else the time-out 0..3000
    bool accepted;
};

// The cases sit on both sides of each limit. "64,5" passes because a half rounds to the even
// neighbour, 64, which is still in range; 99999 must be refused and not wrapped into 16 bits.
const FieldCase kFieldCases[] = {
    {"BlankPort", "  ", true, true},
    {"PortOne", "1", true, true},
    {"PortSixtyFour", "64", true, true},
    {"PortZero", "0", true, false},
    {"PortSixtyFive", "65", true, false},
    {"PortHalfRoundsToEven", "64,5", true, true},
    {"PortNotANumber", "x1", true, false},
    {"TimeOutZero", "0", false, true},
    {"TimeOutTop", "3000", false, true},
    {"TimeOutAboveTop", "3001", false, false},
    {"TimeOutBeyond16Bit", "99999", false, false},
    {"TimeOutNegative", "-1", false, false},
};

class NumberFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(NumberFieldTest, AcceptsBlankOrAWholeNumberInRange)
{
    const FieldCase& c = GetParam();
    EXPECT_EQ(NumberFieldAccepted(QString::fromLatin1(c.text), c.port ? 1 : 0, c.port ? 64 : 3000), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Fields, NumberFieldTest, ::testing::ValuesIn(kFieldCases), talvero::test::CaseName{});

// An empty text is no number for WholeNumber but 0 for LeadingNumber. Both give nothing for 40000,
// which exceeds the int16_t maximum of 32767.
TEST(DialogNumbers, WholeNeedsTheWholeTextLeadingTakesItsStart)
{
    EXPECT_EQ(WholeNumber(QStringLiteral("12")), std::optional<int16_t>(12));
    EXPECT_EQ(WholeNumber(QStringLiteral("12abc")), std::nullopt);
    EXPECT_EQ(WholeNumber(QString()), std::nullopt);
    EXPECT_EQ(WholeNumber(QStringLiteral("40000")), std::nullopt);
    EXPECT_EQ(LeadingNumber(QStringLiteral("12abc")), std::optional<int16_t>(12));
    EXPECT_EQ(LeadingNumber(QString()), std::optional<int16_t>(0));
    EXPECT_EQ(LeadingNumber(QStringLiteral("2.5")), std::optional<int16_t>(2));
    EXPECT_EQ(LeadingNumber(QStringLiteral("40000")), std::nullopt);
}

}  // namespace
