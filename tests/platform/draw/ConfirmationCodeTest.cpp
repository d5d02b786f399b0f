#include "platform/draw/ConfirmationCode.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace talvero::draw;

namespace {

TEST(ConfirmationCode, FourDigitsFromOneToAThousand)
{
    const struct {
        double drawn;
        const char* code;
    } cases[] = {{0.0, "0001"}, {0.0415, "0042"}, {0.5, "0501"}, {0.9995, "1000"}};
    for (const auto& c : cases) {
        const FractionSource previous = setFractionSource([&] { return c.drawn; });
        EXPECT_EQ(ConfirmationCode(), QString::fromLatin1(c.code)) << c.drawn;
        setFractionSource(previous);
    }
}

}  // namespace
