#include "TextAnswerTest.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace talvero::test {
namespace {

using ::testing::ElementsAre;

class ReadAllAnswerTest : public TextAnswerTest {};

TEST_F(ReadAllAnswerTest, PictureKeysAreAskedForThroughTheFixedKeysCommand)
{
    answer({QStringLiteral("0002170000000101009000100012"), QStringLiteral("0002160000000101005000100012")});
    EXPECT_THAT(answer({QStringLiteral("0002160007000101144")}),
                ElementsAre(QStringLiteral("0002170007000101009000100012")));
    EXPECT_THAT(answer({QStringLiteral("0002160007000101000")}),
                ElementsAre(QStringLiteral("0002160007000101005000100012")));
}

TEST_F(ReadAllAnswerTest, ReceiptTextsAreReadByKindAndAScaleGetsItsDepartmentsRecords)
{
    answer({QStringLiteral("00021100000001000HEAD"), QStringLiteral("00021100000001001FOOT"),
            QStringLiteral("000213000000010000PANE FRESCO")});
    EXPECT_THAT(answer({QStringLiteral("00021100070000000"), QStringLiteral("00021100070000001")}),
                ElementsAre(QStringLiteral("00021100070001000HEAD"), QStringLiteral("00021100070001001FOOT")));
    EXPECT_THAT(answer({QStringLiteral("0002130007000102")}),
                ElementsAre(QStringLiteral("000213000700010000PANE FRESCO")));
    EXPECT_THAT(answer({QStringLiteral("0002130007000202")}), ElementsAre(QStringLiteral("0002132007000202")));
}

}  // namespace
}  // namespace talvero::test
