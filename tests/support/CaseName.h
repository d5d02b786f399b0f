#pragma once
#include <string>

namespace talvero::test {

// Names each row of a TEST_P table after its `name` member (letters, digits and "_" only):
// INSTANTIATE_TEST_SUITE_P(Cases, MyTest, ::testing::ValuesIn(kCases), talvero::test::CaseName{});
struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const
    {
        return std::string(info.param.name);
    }
};

}  // namespace talvero::test
