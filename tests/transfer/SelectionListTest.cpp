// The tick lists of the send and receive selections: header clicks tick their group only.
#include "transfer/SelectionList.h"

#include "sendreceive/ReceiveSelection.h"
#include "sendreceive/SendSelection.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using transfer::SelectionList;

std::vector<int> tickedLines(const SelectionList& list)
{
    std::vector<int> lines;
    for (int i = 0; i < list.size(); ++i)
        if (list.ticked[static_cast<size_t>(i)])
            lines.push_back(i + 1);  // numbered from 1 as the window's table
    return lines;
}

TEST(SelectionListTest, AHeaderTicksItsGroupUpToTheNextHeader)
{
    SelectionList send(sendreceive::SendAllLines());
    ASSERT_EQ(send.size(), 38);
    const int departments = static_cast<int>(send.texts.indexOf(QStringLiteral("---<REPARTI>---")));
    send.click(departments, true);
    EXPECT_EQ(tickedLines(send), (std::vector<int>{19, 20, 21, 22, 23, 24, 25}));
    send.click(departments, false);
    EXPECT_TRUE(tickedLines(send).empty());
    send.click(send.size() - 1, true);  // "---<FINE>---" sets only itself
    EXPECT_EQ(tickedLines(send), std::vector<int>{38});
    send.click(1, true);  // a command line alone
    EXPECT_EQ(tickedLines(send), (std::vector<int>{2, 38}));

    SelectionList receive(sendreceive::ReceiveAllLines());
    ASSERT_EQ(receive.size(), 35);
    receive.click(static_cast<int>(receive.texts.indexOf(QStringLiteral("---<REPARTI>---"))), true);
    EXPECT_EQ(tickedLines(receive), (std::vector<int>{19, 20, 21, 22, 23, 24, 25, 26}));
}

TEST(SelectionListTest, LineCommandReadsTheFirstFiveCharacters)
{
    EXPECT_EQ(transfer::LineCommand(QStringLiteral("00207-PLU (e tabelle accessorie)")), 207);
    EXPECT_EQ(transfer::LineCommand(QStringLiteral("---<ARTICOLI>---")), -1);
    EXPECT_EQ(transfer::LineCommand(QString()), -1);
}

TEST(SelectionListTest, WalkCallsTheTickedCommandLinesInListOrder)
{
    SelectionList send(sendreceive::SendAllLines());
    send.tickAll(true);
    std::vector<int> commands;
    int seen = 0;
    transfer::WalkTickedCommands(send, [&](int) { ++seen; }, [&](int command) { commands.push_back(command); });
    EXPECT_EQ(seen, 38);
    ASSERT_EQ(commands.size(), 32u);  // headers are skipped
    // 207 before 208 and 209, as the list has them.
    EXPECT_EQ(commands[23], 207);
    EXPECT_EQ(commands[24], 208);
}

}  // namespace
}  // namespace talvero::test
