#include "FormsTestKit.h"
#include "TypedRoad.h"
#include "support/CaseName.h"
#include "common/forms/MaskEdBox.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using talvero::common::MaskEdBox;

namespace {

struct TypingCase {
    const char* name;
    const char* mask;
    const char* typed;
    const char* text;  // what Text gives back afterwards
};

class MaskTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(MaskTyping, KeepsOnlyWhatFitsTheMask)
{
    const TypingCase& c = GetParam();
    MaskEdBox box;
    box.setMask(QString::fromUtf8(c.mask));
    box.show();
    talvero::test::TypeText(box, QString::fromUtf8(c.typed));
    EXPECT_EQ(box.Text(), QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Masks, MaskTyping,
    ::testing::Values(TypingCase{"DigitsOnly", "####", "1a2b", "12"},
                      TypingCase{"StopsAtMaskLength", "##", "12345", "12"},
                      TypingCase{"ThirteenDigits", "#############", "8001234567890x", "8001234567890"},
                      TypingCase{"AnyCharacterWithBlanks", "&&&&&&&&&&", "Pane com'è!", "Pane com'è"},
                      TypingCase{"AnyCharacterKeepsAnUnderscore", "&&&&&&", "A_B", "A_B"},
                      TypingCase{"NoMaskFreeText", "", "Reparto 1", "Reparto 1"},
                      TypingCase{"LiteralsArePassedOver", "##/##", "1234", "12/34"},
                      TypingCase{"TypedLiteralTakesItsPlace", "##/##", "12/3x4", "12/34"}),
    talvero::test::CaseName{});

// An hour or a date typed as the shop types it, over the text the field starts with: Text with
// the prompts in place, as the report windows read it, and without them.
struct ShownCase {
    const char* name;
    const char* mask;
    const char* start;
    const char* typed;  // after Ctrl+A; empty: Ctrl+A and Delete
    const char* shown;
    const char* typedOnly;
};

class MaskShown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(MaskShown, ReadsWithTheLiteralsInTheirPlaces)
{
    const ShownCase& c = GetParam();
    MaskEdBox box;
    box.setMask(QString::fromUtf8(c.mask));
    box.setText(QString::fromUtf8(c.start));
    box.show();
    talvero::test::Retype(box, QString::fromUtf8(c.typed));
    box.setPromptsInText(true);
    EXPECT_EQ(box.Text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(box.displayText(), QString::fromUtf8(c.shown));
    box.setPromptsInText(false);
    EXPECT_EQ(box.Text(), QString::fromUtf8(c.typedOnly));
}

INSTANTIATE_TEST_SUITE_P(
    Masks, MaskShown,
    ::testing::Values(ShownCase{"FourDigitHour", "##:##", "00:00", "0800", "08:00", "08:00"},
                      ShownCase{"OneDigitHour", "##:##", "00:00", "8", "8_:__", "8:"},
                      ShownCase{"EmptiedHour", "##:##", "23:59", "", "__:__", ":"},
                      ShownCase{"DateOfDigits", "##/##/####", "01/01/2026", "26122026", "26/12/2026", "26/12/2026"},
                      ShownCase{"PartCode", "####", "0000", "12", "12__", "12"}),
    talvero::test::CaseName{});

TEST(MaskEdBox, TypingOverwritesInPlaceFromTheStart)
{
    MaskEdBox box;
    box.setMask(QStringLiteral("##:##"));
    box.setText(QStringLiteral("00:00"));
    box.show();
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClicks(&box, QStringLiteral("1830"));
    EXPECT_EQ(box.Text(), QStringLiteral("18:30"));
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClicks(&box, QStringLiteral("07"));
    EXPECT_EQ(box.Text(), QStringLiteral("07:30"));
}

TEST(MaskEdBox, AClickPastTheFirstEmptyPlacePutsTheCaretThere)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* other = new MaskEdBox(&window);
    auto* code = new MaskEdBox(&window);
    code->setMask(QStringLiteral("##"));
    code->setFixedWidth(80);
    layout->addWidget(other);
    layout->addWidget(code);
    window.show();
    other->setFocus();
    QTest::mouseClick(code, Qt::LeftButton, {}, QPoint(code->width() - 4, code->height() / 2));
    EXPECT_EQ(code->cursorPosition(), 0);
    QTest::keyClicks(code, QStringLiteral("01"));
    EXPECT_EQ(code->Text(), QStringLiteral("01"));
    // On a typed place the click stays where it is, to mend that place.
    QTest::mouseClick(code, Qt::LeftButton, {}, QPoint(3, code->height() / 2));
    EXPECT_EQ(code->cursorPosition(), 0);
}

TEST(MaskEdBox, UntouchedFieldReadsEmptyAndMaxLengthFollowsTheMask)
{
    MaskEdBox box;
    box.setMask(QStringLiteral("######"));
    EXPECT_EQ(box.Text(), QString());
    EXPECT_EQ(box.ClipText(), QString());
    EXPECT_EQ(box.MaxLength(), 6);
    EXPECT_EQ(box.PromptChar(), QLatin1Char('_'));
}

TEST(MaskEdBox, ClipTextDropsTheLiterals)
{
    MaskEdBox box;
    box.setMask(QStringLiteral("##/##/####"));
    box.setText(QStringLiteral("01/02/2003"));
    EXPECT_EQ(box.Text(), QStringLiteral("01/02/2003"));
    EXPECT_EQ(box.ClipText(), QStringLiteral("01022003"));
    box.setText(QStringLiteral("01/0"));
    EXPECT_EQ(box.ClipText(), QStringLiteral("010"));
}

TEST(MaskEdBox, ChangeFiresOnProgramWritesAndOnTyping)
{
    MaskEdBox box;
    box.setMask(QStringLiteral("####"));
    box.show();
    int changes = 0;
    QObject::connect(&box, &MaskEdBox::Change, [&] { ++changes; });
    box.setText(QStringLiteral("12"));
    EXPECT_EQ(changes, 1);
    talvero::test::PressKey(box, Qt::Key_End);  // after what was written
    talvero::test::TypeText(box, QStringLiteral("3"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(box.Text(), QStringLiteral("123"));
    box.setText(QString());
    EXPECT_EQ(changes, 3);
}

TEST(MaskEdBox, ProgramWriteIsCutToTheMaskLength)
{
    MaskEdBox box;
    box.setMask(QStringLiteral("##"));
    box.setText(QStringLiteral("1234"));
    EXPECT_EQ(box.Text(), QStringLiteral("12"));
}

TEST(MaskEdBox, ReportsGotAndLostFocus)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new MaskEdBox(&window);
    auto* second = new MaskEdBox(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    second->setFocus();
    window.show();
    QApplication::setActiveWindow(&window);
    int got = 0, lost = 0;
    QObject::connect(first, &MaskEdBox::GotFocus, [&] { ++got; });
    QObject::connect(first, &MaskEdBox::LostFocus, [&] { ++lost; });
    first->setFocus();
    second->setFocus();
    EXPECT_EQ(got, 1);
    EXPECT_EQ(lost, 1);
}

TEST(MaskEdBox, ShowsThePromptInTheEmptyPlaces)
{
    QWidget window;
    window.resize(240, 70);
    auto* layout = new QVBoxLayout(&window);
    auto* code = new MaskEdBox(&window);
    code->setMask(QStringLiteral("####"));
    code->setText(QStringLiteral("12"));
    auto* text = new MaskEdBox(&window);
    text->setMask(QStringLiteral("&&&&&&&&&&"));
    layout->addWidget(code);
    layout->addWidget(text);
    window.show();
    talvero::test::SaveScreen(window, QStringLiteral("MaskEdBox"));
    EXPECT_EQ(code->Text(), QStringLiteral("12"));
}

}  // namespace
