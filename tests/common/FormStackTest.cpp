#include "common/FormStack.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace talvero::common;

namespace {

class FormStackTest : public ::testing::Test {
protected:
    void SetUp() override { FormStack.fill(QString()); }
    void TearDown() override { FormStack.fill(QString()); }
    static void registerWindow(const char* name)
    {
        const int16_t slot = GetFreeFormSlot();
        if (slot < kFormStackSize)
            FormStack[slot] = QString::fromUtf8(name);
    }
};

TEST_F(FormStackTest, RegisterAndPop)
{
    EXPECT_EQ(GetFreeFormSlot(), 0);
    PopFormStack();
    EXPECT_EQ(GetFreeFormSlot(), 0);
    registerWindow("REPARTI");
    registerWindow("BILANCE");
    EXPECT_EQ(GetFreeFormSlot(), 2);
    PopFormStack();
    EXPECT_TRUE(FormStack[1].isEmpty());
    EXPECT_EQ(FormStack[0], QStringLiteral("REPARTI"));
    PopFormStack();
    EXPECT_TRUE(FormStack[0].isEmpty());
    PopFormStack();
    EXPECT_EQ(GetFreeFormSlot(), 0);
}

TEST_F(FormStackTest, BlankSlotIsFree)
{
    FormStack[0] = QStringLiteral("FPLU");
    FormStack[1] = QStringLiteral("   ");
    EXPECT_EQ(GetFreeFormSlot(), 1);
}

TEST_F(FormStackTest, FullTable)
{
    FormStack.fill(QStringLiteral("W"));
    EXPECT_EQ(GetFreeFormSlot(), 1000);
    registerWindow("ALTRA");  // does not register
    EXPECT_EQ(FormStack[999], QStringLiteral("W"));
    PopFormStack();
    EXPECT_TRUE(FormStack[999].isEmpty());
    EXPECT_EQ(GetFreeFormSlot(), 999);
}

}  // namespace
