// The label-count dialog as the operator answers it.
#include "lotwindow/forms/NETIC.h"

#include "common/forms/FormsTestKit.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "state/Setup.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

// One row is one run of the dialog: the setting it opens with, what the operator types, how it is
// left, and the count it must then give. When key is not 0 the button is ignored.
struct CountCase {
    const char* name;
    int16_t labelQty;
    const char* shown;
    const char* typed;  // nullptr: left as it opens; "": emptied
    int key;  // Qt::Key_Return, or 0 to click a button
    int button;  // 0 "&OK", 1 "&Esci"
    int16_t count;
};

class NETICCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(NETICCount, AnswersTheNumberOfLabels)
{
    const CountCase& c = GetParam();
    // Set before the window is built, so the field can open on this row's quantity.
    settings::setup().LabelQty = c.labelQty;
    lotwindow::NETIC window;
    TypedRoad road;
    road.exec(window, [&](QWidget&) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Stampa label"));
        EXPECT_EQ(window.Msk1->Text(), QString::fromLatin1(c.shown));
        // Only EnterTakesTheSetting meets all three conditions, so the picture is saved once, with
        // the field still untouched.
        if (c.labelQty == 3 && !c.typed && c.key)
            SaveScreen(window, QStringLiteral("NETIC"));
        // Tests the pointer, not the text: "" still goes through Retype and empties the field.
        if (c.typed)
            Retype(*window.Msk1, QString::fromLatin1(c.typed));
        if (c.key)
            QTest::keyClick(window.Msk1, Qt::Key(c.key));
        else
            Click(*window.Command1[c.button]);
    });
    // Read after exec returns, so it is the answer as the closed dialog left it: Escape after
    // typing 5 must give 0.
    EXPECT_EQ(window.count(), c.count);
}

// The names become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, NETICCount,
                         ::testing::Values(CountCase{"NoSettingOpensOnOne", 0, "1", nullptr, 0, 0, 1},
                                           CountCase{"EnterTakesTheSetting", 3, "3", nullptr, Qt::Key_Return, 0, 3},
                                           CountCase{"TypedOverTheSetting", 3, "3", "12", 0, 0, 12},
                                           CountCase{"AnEmptiedFieldGivesNone", 3, "3", "", 0, 0, 0},
                                           CountCase{"EsciGivesNone", 3, "3", nullptr, 0, 1, 0},
                                           CountCase{"EscGivesNone", 3, "3", "5", Qt::Key_Escape, 0, 0},
                                           CountCase{"ASettingTooLongLeavesItEmpty", 120, "", nullptr, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talvero::test
