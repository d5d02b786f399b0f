/*
 * Checks that the version string joins major, minor and a three-digit revision, so 2 is padded to
 * 002 and 1234 is cut to 234.
 */
#include "state/ProgramVersion.h"

#include <gtest/gtest.h>

namespace talvero::mainwin {
namespace {

TEST(ProgramVersion, MajorMinorAndTheRevisionAsItsLastThreeDigits)
{
    EXPECT_EQ(MakeVersioneProgramma(4, 2, 2), QStringLiteral("42002"));
    EXPECT_EQ(MakeVersioneProgramma(4, 10, 15), QStringLiteral("410015"));
    EXPECT_EQ(MakeVersioneProgramma(4, 2, 0), QStringLiteral("42000"));
    EXPECT_EQ(MakeVersioneProgramma(4, 2, 1234), QStringLiteral("42234"));
}

}  // namespace
}  // namespace talvero::mainwin
