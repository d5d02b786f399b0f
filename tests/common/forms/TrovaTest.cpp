/*
 * Drives the search dialog Trova in its two shapes: a list of states when it is built for the
 * field STATO, a text box otherwise. A test fills in the visible control and presses a button or
 * Escape, then reads the answer from TrovaFiltro, which outlives the closing of the window.
 */
#include "FormsTestKit.h"
#include "support/CaseName.h"
#include "common/forms/Trova.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace talvero::common;
using namespace talvero::test;

namespace {

// One choice in the state list: the field name given to the constructor, the index to select and
// the filter expected back.
struct StateCase {
    const char* name;
    const char* campo;
    int choice;  // -1 none
    const char* filtro;
};

class TrovaState : public ::testing::TestWithParam<StateCase> {};

TEST_P(TrovaState, RicercaAnswersTheChosenState)
{
    const StateCase& c = GetParam();
    Trova dialog(QString::fromUtf8(c.campo));
    dialog.show();
    EXPECT_TRUE(dialog.cmbStato->isVisible());
    EXPECT_FALSE(dialog.Text1->isVisible());
    EXPECT_EQ(dialog.cmbStato->count(), 4);
    // Nothing is selected at the start, which differs from index 0, the first of the four entries.
    // Both answer an empty filter.
    EXPECT_EQ(dialog.cmbStato->currentIndex(), -1);
    dialog.cmbStato->setCurrentIndex(c.choice);
    dialog.Command2[0]->click();
    EXPECT_EQ(dialog.TrovaFiltro, QString::fromUtf8(c.filtro));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

// The field name is spelt in several letter cases, since the dialog must recognise it in any of
// them. The answer is not the index: entry 1 gives "0" and entry 2 gives "1".
INSTANTIATE_TEST_SUITE_P(Choices, TrovaState,
                         ::testing::Values(StateCase{"Abilitati", "STATO", 1, "0"},
                                           StateCase{"Disabilitati", "stato", 2, "1"},
                                           StateCase{"Entrambi", "Stato", 3, "ENTRAMBI"},
                                           StateCase{"BlankChoice", "STATO", 0, ""},
                                           StateCase{"NoChoice", "sTaTo", -1, ""}),
                         talvero::test::CaseName{});

class TrovaText : public ::testing::Test {};

TEST_F(TrovaText, RicercaAnswersTheTextAsTyped)
{
    for (const QString& typed : {QStringLiteral("pane"), QStringLiteral("   "), QString()}) {
        Trova dialog;
        // A leftover value shows that the button overwrites the filter even when nothing was
        // typed. The three blanks must come back untrimmed.
        dialog.TrovaFiltro = QStringLiteral("old");
        dialog.show();
        EXPECT_TRUE(dialog.Text1->isVisible());
        EXPECT_FALSE(dialog.cmbStato->isVisible());
        EXPECT_EQ(dialog.Text1->text(), QString());
        TypeText(*dialog.Text1, typed);
        if (typed == QLatin1String("pane"))
            SaveScreen(dialog, QStringLiteral("Trova"));
        dialog.Command2[0]->click();
        EXPECT_EQ(dialog.TrovaFiltro, typed);
    }
}

// Cancelling answers a marker text, because an empty filter is already a valid answer of the
// search button. Typed text must not leak into it.
TEST_F(TrovaText, EsciAndTheEscapeKeyAnswerCancelledWhateverWasTyped)
{
    {
        Trova dialog;
        dialog.show();
        TypeText(*dialog.Text1, QStringLiteral("pane"));
        dialog.Command2[1]->click();
        EXPECT_EQ(dialog.TrovaFiltro, QStringLiteral("_filtro_annullato"));
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    Trova dialog;
    dialog.show();
    PressKey(*dialog.Text1, Qt::Key_Escape);
    EXPECT_EQ(dialog.TrovaFiltro, QStringLiteral("_filtro_annullato"));
}

TEST(TrovaStateScreen, ShowsTheStateList)
{
    Trova dialog(QStringLiteral("STATO"));
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Trova"));
    EXPECT_EQ(dialog.cmbStato->itemText(2), QStringLiteral("DISABILITATI"));
    SaveScreen(dialog, QStringLiteral("Trova_STATO"));
}

}  // namespace
