#include "support/ScriptedUiScope.h"
#include "platform/basic/BasicError.h"
#include "common/TextHelpers.h"
#include "common/AnsiText.h"
#include "state/Setup.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::common;

namespace {

QString ansi(std::initializer_list<int> codes)
{
    QString s;
    for (int c : codes)
        s += AnsiChar(static_cast<unsigned char>(c));
    return s;
}

using Helpers = test::ScriptedUiTest;

TEST_F(Helpers, SplitStringaPicksFieldsAndBeepsOnAMissingOne)
{
    ui->setHourglass(true);
    EXPECT_EQ(SplitStringa(QStringLiteral("A|B|"), 1), QStringLiteral("B"));
    EXPECT_FALSE(ui->hourglass());  // arrow on success
    EXPECT_EQ(SplitStringa(QStringLiteral("A|B|"), 2), QString());
    EXPECT_EQ(ui->beeps(), 0);  // the empty last field is a field
    EXPECT_EQ(SplitStringa(QStringLiteral("A|B|"), 3), QString());
    EXPECT_EQ(SplitStringa(QStringLiteral("A|B|"), -1), QString());
    EXPECT_EQ(SplitStringa(QString(), 0), QString());
    EXPECT_EQ(ui->beeps(), 3);
}

TEST_F(Helpers, CReateNumZeroPadsTheTrimmedCode)
{
    const QString zero = QStringLiteral("0");
    EXPECT_EQ(CReateNumZero(QStringLiteral("7"), zero, 4), QStringLiteral("0007"));
    EXPECT_EQ(CReateNumZero(QStringLiteral("  12 "), zero, 4), QStringLiteral("0012"));
    EXPECT_EQ(CReateNumZero(QStringLiteral("1234"), zero, 4), QStringLiteral("1234"));
    EXPECT_EQ(CReateNumZero(QString(), zero, 4), QStringLiteral("0000"));
    EXPECT_EQ(CReateNumZero(QStringLiteral("7"), QStringLiteral("XY"), 3), QStringLiteral("XX7"));
    ui->setHourglass(true);
    EXPECT_EQ(CReateNumZero(QStringLiteral("12345"), zero, 4), QString());
    EXPECT_FALSE(ui->hourglass());
}

TEST_F(Helpers, CReateNumZeroWithEmptyFillShowsTheErrorBox)
{
    ui->answer(ui::mb::OK);
    EXPECT_EQ(CReateNumZero(QStringLiteral("7"), QString(), 3), QString());
    ASSERT_EQ(ui->boxes().size(), 1u);
    const ui::RecordedBox& box = ui->boxes()[0];
    EXPECT_EQ(box.text, QStringLiteral("CReateNumZero_Error Nr.:  5 Chiamata di routine o argomento non validi"));
    EXPECT_EQ(box.title, QStringLiteral("Messaggio di Servizio"));
    EXPECT_EQ(box.buttons, ui::mb::OKOnly);
    EXPECT_EQ(box.icon, ui::mb::Exclamation);
    EXPECT_EQ(ui->beeps(), 1);
    EXPECT_FALSE(ui->hourglass());
}

TEST_F(Helpers, ControlEANChecksTheFirstCountCharacters)
{
    const QString digits = QStringLiteral("0123456789");
    int16_t bad = -7;
    EXPECT_FALSE(ControlEAN(bad, digits, QStringLiteral("12A4"), 4));
    EXPECT_EQ(bad, 3);
    bad = -7;
    EXPECT_TRUE(ControlEAN(bad, digits, QStringLiteral("12"), 4));  // beyond the end passes
    EXPECT_EQ(bad, -7);
    EXPECT_FALSE(ControlEAN(bad, QString(), QStringLiteral("12"), 4));
    EXPECT_EQ(bad, 1);
    bad = -7;
    EXPECT_TRUE(ControlEAN(bad, digits, QStringLiteral("AB"), 0));
    EXPECT_TRUE(ControlEAN(bad, digits, QStringLiteral("12A"), 2));
    EXPECT_EQ(bad, -7);
    EXPECT_FALSE(ui->hourglass());
}

TEST_F(Helpers, ControlEANCountsBeyondSixteenBitsFailWithTheErrorBox)
{
    ui->answer(ui::mb::OK).answer(ui::mb::OK);
    int16_t bad = -7;
    EXPECT_FALSE(ControlEAN(bad, QStringLiteral("0123456789"), QStringLiteral("12"), 40000));
    EXPECT_FALSE(ControlEAN(bad, QStringLiteral("0123456789"), QStringLiteral("12"), 32767));
    EXPECT_EQ(bad, -7);
    ASSERT_EQ(ui->boxes().size(), 2u);
    EXPECT_EQ(ui->boxes()[0].text, QStringLiteral("ControlEAN_Error Nr.:  6 Overflow"));
    EXPECT_EQ(ui->boxes()[1].title, QStringLiteral("Messaggio di Servizio"));
    EXPECT_EQ(ui->beeps(), 2);
    // A bad character found before the last position wins over the overflow.
    EXPECT_FALSE(ControlEAN(bad, QStringLiteral("0123456789"), QStringLiteral("1X"), 32767));
    EXPECT_EQ(bad, 2);
    EXPECT_EQ(ui->boxes().size(), 2u);
}

TEST(ReplaceCharCode, ReplacesByAnsiCode)
{
    EXPECT_EQ(ReplaceCharCode(QStringLiteral("A|B|"), '|', 210),
              QStringLiteral("A") + ansi({210}) + QStringLiteral("B") + ansi({210}));
    EXPECT_EQ(ReplaceCharCode(QString(QChar(0x20AC)), 128, 'E'), QStringLiteral("E"));  // euro sign is 128
    EXPECT_EQ(ReplaceCharCode(QStringLiteral("A|B"), '|', 300), QStringLiteral("A|B"));
    EXPECT_EQ(ReplaceCharCode(QStringLiteral("A|B"), '|', -1), QStringLiteral("A|B"));
}

class TranslateHighCharsTest : public ::testing::Test {
protected:
    void TearDown() override { table().fill(0); }
    static std::array<int16_t, 256>& table() { return settings::setup().HighCharTable; }
};

TEST_F(TranslateHighCharsTest, AppliesPairsInAscendingOrderUpToTheCount)
{
    const QString text = ansi({200, 'x', 233, 128});
    table()[200] = 65;
    table()[233] = 101;
    EXPECT_EQ(TranslateHighChars(text), text);  // slot 0 = 0: nothing
    table()[0] = 2;
    EXPECT_EQ(TranslateHighChars(text), ansi({65, 'x', 101, 128}));
    table()[0] = 1;
    EXPECT_EQ(TranslateHighChars(text), ansi({65, 'x', 233, 128}));
    table()[0] = 2;
    table()[128] = 200;  // 128 -> 200, then 200 -> 65
    table()[233] = 0;
    EXPECT_EQ(TranslateHighChars(text), ansi({65, 'x', 233, 65}));
}

TEST_F(TranslateHighCharsTest, TargetAbove255RaisesToTheCaller)
{
    table()[0] = 1;
    table()[200] = 300;
    EXPECT_THROW(TranslateHighChars(ansi({200})), talvero::basic::BasicError);
}

}  // namespace
