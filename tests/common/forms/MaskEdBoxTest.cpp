#include "FormsTestKit.h"
#include "support/CaseName.h"
#include "common/forms/MaskEdBox.h"

#include <QApplication>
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
                      TypingCase{"NoMaskFreeText", "", "Reparto 1", "Reparto 1"},
                      TypingCase{"LiteralMustBeTyped", "##/##", "12/3x4", "12/34"}),
    talvero::test::CaseName{});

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
