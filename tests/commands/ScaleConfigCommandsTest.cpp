#include "commands/BuilderFixture.h"
#include "commands/Commands.h"

#include "support/QtPrint.h"

using namespace talvero;
using namespace talvero::commands;
using namespace talvero::commands::test;

namespace {

using ScaleConfigTest = BuilderTest;

TEST_F(ScaleConfigTest, Command201SendsEveryScaleAsAWrite)
{
    exec("INSERT INTO SCALECONF VALUES (1, 1, 1000, 50, 1, 20, 30, 400, 5, 6, 70, '11')");
    exec("INSERT INTO SCALECONF VALUES (1, 2, NULL, 50, 1, 20, 30, 400, 5, 6, 70, '0101')");
    EXPECT_TRUE(Command201(sink));
    // Two scales of one department differ only in the scale field and the values; a flag word of
    // two characters gets two zeros in front, a Null number is a field of zeros.
    EXPECT_EQ(sink.work,
              (QStringList{"000201000000010110000501020030040005060700011",
                           "000201000000010200000501020030040005060700101"}));
    EXPECT_TRUE(sink.deferred.isEmpty());
    EXPECT_TRUE(ui->boxes().empty());
}

TEST_F(ScaleConfigTest, Command201EndsSilentlyAtANullScale)
{
    exec("INSERT INTO SCALECONF VALUES (NULL, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, '0000')");
    exec("INSERT INTO SCALECONF VALUES (1, NULL, 1, 1, 1, 1, 1, 1, 1, 1, 1, '0000')");
    EXPECT_FALSE(Command201(sink));
    ASSERT_EQ(sink.work.size(), 1);
    EXPECT_TRUE(sink.work[0].startsWith("000201000000000"));  // a Null department gives "0000"
}

TEST_F(ScaleConfigTest, Command202WritesStoredFieldsInOneCall)
{
    exec("INSERT INTO USER_CONF VALUES (2, 1, 1, 2, 3, 4, 5, '0001', '1000')");
    exec("INSERT INTO USER_CONF VALUES (2, 2, NULL, 2, 3, 4, 5, '0001', '1000')");
    exec("INSERT INTO USER_CONF VALUES (2, 3, 12, 2, 3, 4, 5, '0001', '1000')");
    EXPECT_TRUE(Command202(sink));
    EXPECT_EQ(sink.writeCalls, 1);
    EXPECT_EQ(sink.work,
              (QStringList{"00020200000002011230004500011000",  //
                           "0002020000000202230004500011000",  // a Null shifts the rest left
                           "000202000000020312230004500011000"}));  // two digits shift it right
}

TEST_F(ScaleConfigTest, Command202OnAnEmptyTableStillMakesItsOneCall)
{
    EXPECT_TRUE(Command202(sink));
    EXPECT_EQ(sink.writeCalls, 1);
    EXPECT_TRUE(sink.work.isEmpty());
}

TEST_F(ScaleConfigTest, Command279EndsWithSixZeros)
{
    exec("INSERT INTO BILANCE_TOVA VALUES (3, 4, 1, 2, 'ABCD', 5, 6, 7, 8, 9)");
    EXPECT_TRUE(Command279(sink));
    EXPECT_EQ(sink.work,
              QStringList{"000279000000030400010002ABCD0005006070800"
                          "9000000"});
    EXPECT_EQ(sink.work[0].size(), 48);
}

}  // namespace
