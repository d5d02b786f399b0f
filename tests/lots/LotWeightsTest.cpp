#include "lots/LotWeights.h"

#include <gtest/gtest.h>

namespace talvero::lots {
namespace {

// A weight beyond what 32 bits hold is never converted: no weight is that heavy.
TEST(LotWeights, GramsOutside32BitsAreNone)
{
    const std::pair<const char*, int32_t> cases[] = {{"1234", 1234},        {"-350", -350},   {"2147483647", 2147483647},
                                                     {"2147483648", 0},     {"2.147e+12", 0}, {"1.0E+0300", 0},
                                                     {"-2147483649", 0},    {"", 0},          {"12 kg", 12}};
    for (const auto& [text, grams] : cases)
        EXPECT_EQ(Grams(QString::fromLatin1(text)), grams) << text;
}

}  // namespace
}  // namespace talvero::lots
