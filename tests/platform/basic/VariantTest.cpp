#include "platform/basic/BasicError.h"
#include "platform/basic/Variant.h"

#include <gtest/gtest.h>

using talvero::basic::BasicError;
using talvero::basic::Variant;

TEST(Variant, NullIntoNumberRaisesError94)
{
    try {
        (void)Variant::null().toLong();
        FAIL() << "no error";
    } catch (const BasicError& e) {
        EXPECT_EQ(e.number(), 94);
    }
}
