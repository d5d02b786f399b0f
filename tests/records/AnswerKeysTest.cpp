#include "records/AnswerKeys.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using talvero::records::AnswerKeyWidth;

// The key columns the scales carry back in their acknowledgements; the answer handlers, the
// deferred SQL marks and the simulated network read them from the layouts, so a layout whose key
// field moves or changes width shows here.
TEST(AnswerKeys, EveryCommandsKeyWidthIsTheWidthItsAnswersCarry)
{
    const std::vector<std::pair<int, int>> widths{
        {204, 3}, {205, 2}, {206, 4}, {207, 6}, {208, 6}, {209, 7}, {210, 4}, {211, 1}, {212, 2},  {214, 2},
        {215, 2}, {216, 3}, {217, 3}, {218, 2}, {219, 2}, {220, 2}, {221, 1}, {229, 4}, {230, 2},  {242, 2},
        {243, 1}, {260, 2}, {269, 6}, {270, 2}, {287, 3}, {288, 6}, {289, 3}, {301, 4}, {302, 4}, {1301, 4}, {1302, 4}};
    for (const auto& [command, width] : widths)
        EXPECT_EQ(AnswerKeyWidth(command), width) << command;
}

TEST(AnswerKeys, ACommandWithoutAKeyHasNone)
{
    for (int command : {201, 236, 238, 999})
        EXPECT_EQ(AnswerKeyWidth(command), 0) << command;
}
