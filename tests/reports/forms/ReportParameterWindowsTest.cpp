// The report parameter windows: what "&Conferma" and "&Esci" leave in the report range.
#include "common/forms/FormsTestKit.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "db/Database.h"
#include "platform/clock/FixedClock.h"
#include "reports/forms/SELDATE1.h"
#include "reports/forms/SELDATE4.h"
#include "reports/forms/SELSCON.h"
#include "reports/forms/frmFiltroRptPLU.h"
#include "state/CurrentUser.h"
#include "state/ReportRange.h"
#include "state/Setup.h"
#include "support/CaseName.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"
#include "lotwindow/forms/AskRep.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace talvero::reports {
namespace {

// Drives the report parameter windows directly, setting their fields and calling or clicking their
// buttons, then reads the globals of the report range that the reports take their filter from. The
// fixture gives a database with two traced departments, 1 and 7, a clock stopped on 26/12/2026
// that supplies the default dates, and a scripted user interface that answers message boxes. The
// SELDATE4 outcomes are a table of cases: steps on the window, then the value expected in each
// global. Setup and range are process-wide, so a test that raises the traceability level has to
// mind what it leaves behind.
class ReportParameterWindowsTest : public test::ShopDatabaseTest {
protected:
    ReportParameterWindowsTest()
    {
        test::UseUpgradedSchema(shop);
        db().execute(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP, TRACC) VALUES (1, 'MACELLERIA', -1), "
                                    "(7, 'POLLERIA', -1)"));
    }
    clock::FixedClock now{QDateTime(QDate(2026, 12, 26), QTime(10, 0))};
    test::ScriptedUiScope ui;
};

TEST_F(ReportParameterWindowsTest, Seldate1KeepsOnlyValidDatesAndTheShownChoices)
{
    SELDATE1 plain({});
    test::SaveScreen(plain, QStringLiteral("SELDATE1"));
    EXPECT_EQ(plain.windowTitle(), QStringLiteral("Selezione date per il rapporto"));
    // 31 February is no date, so the end of the range becomes null while the start keeps the day
    // of the clock. The two fields are judged apart.
    plain.Msk1[1]->setText(QStringLiteral("31/02/2026"));
    plain.Conferma();
    EXPECT_EQ(DataInizio, QDate(2026, 12, 26));
    EXPECT_TRUE(DataFine.isNull());
    // This window was not asked for a department or for the active lots, and confirming it stores
    // -1 and 0 for them.
    EXPECT_EQ(RepartoTracciabilita, -1);
    EXPECT_EQ(SoloLottiAttivi, 0);

    // The level is set before the window is built, because the department list is shown at level
    // 2.
    settings::setup().LivelloTracciabilita = 2;
    SELDATE1 register_({QStringLiteral("Selezione data"), true, true, false});
    test::SaveScreen(register_, QStringLiteral("SELDATE1-registro"));
    EXPECT_TRUE(register_.Msk1[1]->isHidden());
    EXPECT_FALSE(register_.cboRepTracciabilita->isHidden());
    // The entries follow the department codes 1 and 7, so index 1 is department 7, stored as its
    // code and not as the index.
    register_.cboRepTracciabilita->setCurrentIndex(1);
    register_.Conferma();
    EXPECT_EQ(RepartoTracciabilita, 7);
    EXPECT_EQ(DataFine, QDate(2026, 12, 26));  // the hidden field still holds today
    settings::setup().LivelloTracciabilita = 0;

    SELDATE1 lots({QString(), false, false, true});
    lots.Conferma();
    EXPECT_EQ(SoloLottiAttivi, 1);
    SELDATE1 left({});
    // Leaving clears the dates the confirmation above had stored, so null dates stand for a
    // cancelled choice.
    left.Esci();
    EXPECT_TRUE(DataInizio.isNull());
    EXPECT_TRUE(DataFine.isNull());
}

TEST_F(ReportParameterWindowsTest, SelsconListsTheDaysReceiptsAndInsistsOnADate)
{
    // Of these five rows the list keeps two numbers: receipt 12 is stored twice and listed once,
    // 30 is of another type and 40 of the day before. With the entry for all receipts that makes
    // three.
    db().execute(QStringLiteral("INSERT INTO SCONTRINO (SCONTRINO, DATA, TIPOTRAN) VALUES (12, '2026-12-26 00:00:00', 3), "
                                "(12, '2026-12-26 00:00:00', 3), (4, '2026-12-26 00:00:00', 3), "
                                "(30, '2026-12-26 00:00:00', 0), (40, '2026-12-25 00:00:00', 3)"));
    SELSCON window;
    test::SaveScreen(window, QStringLiteral("SELSCON"));
    ASSERT_EQ(window.Combo1->count(), 3);
    EXPECT_EQ(window.Combo1->itemText(0), QStringLiteral("<< TUTTI >>"));
    EXPECT_EQ(window.Combo1->itemText(1), QStringLiteral("4"));
    // The numbers are sorted, 4 and then 12, so index 2 is receipt 12. It is stored padded to four
    // digits, "0012".
    window.Combo1->setCurrentIndex(2);
    window.Combo1_Click();
    window.Conferma();
    EXPECT_EQ(NumeroScontrino, QStringLiteral("0012"));
    EXPECT_EQ(DataInizio, QDate(2026, 12, 26));

    // With no receipt picked the window stores "99999", the number that stands for all of them.
    SELSCON all;
    all.Conferma();
    EXPECT_EQ(NumeroScontrino, QStringLiteral("99999"));

    SELSCON bad;
    bad.Msk1[0]->setText(QStringLiteral("32/12/2026"));
    // The answer is queued first, because the message box opens inside Conferma.
    ui->answer(ui::mb::OK);
    bad.Conferma();
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Selezionare una data valida."));
    bad.Esci();
    EXPECT_TRUE(DataInizio.isNull());
    EXPECT_TRUE(NumeroScontrino.isEmpty());
}

TEST_F(ReportParameterWindowsTest, FilterStoresNumericRangesAsTyped)
{
    frmFiltroRptPLU window;
    test::SaveScreen(window, QStringLiteral("frmFiltroRptPLU"));
    EXPECT_TRUE(window.Label2[2]->text().isEmpty());  // department 0000 has none
    // Setting the text is enough to look up the department's name; no further call is needed.
    window.Msk1[2]->setText(QStringLiteral("0001"));
    EXPECT_EQ(window.Label2[2]->text(), QStringLiteral("MACELLERIA"));
    window.Msk1[5]->setText(QStringLiteral("000012"));
    // An emptied field gives an empty global and not its default, while the untouched RepartoA
    // keeps "9999".
    window.Msk1[4]->setText(QString());
    window.Conferma();
    EXPECT_EQ(RepartoDa, QStringLiteral("0001"));
    EXPECT_EQ(RepartoA, QStringLiteral("9999"));
    EXPECT_TRUE(PluDa.isEmpty());
    EXPECT_EQ(PluA, QStringLiteral("000012"));
    EXPECT_EQ(DataInizio, QDate(2026, 12, 26));
}

TEST_F(ReportParameterWindowsTest, AskRepPreselectsAndTakesOnlyTheUsersDepartments)
{
    settings::setup().LivelloTracciabilita = 2;
    lotwindow::AskRep window;
    test::SaveScreen(window, QStringLiteral("AskRep"));
    ASSERT_EQ(window.cboRepRTRC->count(), 2);
    window.Form_Activate(QStringLiteral("7"));
    EXPECT_EQ(window.cboRepRTRC->currentIndex(), 1);
    // Department 5 is not in the list, so the selection falls back to the first entry instead of
    // staying on 7.
    window.Form_Activate(QStringLiteral("5"));
    EXPECT_EQ(window.cboRepRTRC->currentIndex(), 0);
    // The list can be typed into. With no departments set for the user, a code outside the list is
    // taken as typed.
    window.cboRepRTRC->setEditText(QStringLiteral("9"));
    window.Command2_Click(0);
    EXPECT_EQ(window.chosen(), 9);
    settings::RepartiUtente = {QStringLiteral("1")};
    window.cboRepRTRC->setEditText(QStringLiteral("9"));
    window.Command2_Click(0);
    EXPECT_EQ(window.chosen(), 0);  // outside the user's departments: no choice
    settings::RepartiUtente.clear();
    // Button 1 leaves the window and gives -1, which callers can tell from the 0 of a refused
    // department.
    window.Command2_Click(1);
    EXPECT_EQ(window.chosen(), -1);
    settings::setup().LivelloTracciabilita = 0;
}

// Esc in the department choice is "&Esci": no department, not the one preselected.
TEST_F(ReportParameterWindowsTest, EscInTheDepartmentChoiceChoosesNone)
{
    settings::setup().LivelloTracciabilita = 2;
    test::TypedRoad road;
    // The steps are handed over before the window opens, since ChooseTracedDepartment returns only
    // when the choice is over. Department 7 is preselected, so a result of 7 would show that Esc
    // had confirmed it.
    road.onWindow([](QWidget& w) {
        ASSERT_NE(test::Focused(), nullptr);
        QTest::keyClick(test::Focused(), Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(lotwindow::ChooseTracedDepartment(nullptr, QStringLiteral("7")), -1);
    settings::setup().LivelloTracciabilita = 0;
}

// What SELDATE4 leaves in the report range after the user's steps.
struct Seldate4Case {
    const char* name;
    std::function<void(SELDATE4&)> steps;  // ends with Conferma or Esci
    // A null date stands for one that was left unset, by an invalid text or by leaving the window.
    QDate from, to;
    QString code;
    int16_t shortCode;
    int16_t activeOnly;
    bool global;
    int32_t department;
    bool byDate, subtotal;
};

class Seldate4Outcomes : public ReportParameterWindowsTest, public ::testing::WithParamInterface<Seldate4Case> {};

TEST_P(Seldate4Outcomes, LeaveTheFilterInTheReportRange)
{
    const Seldate4Case& c = GetParam();
    settings::setup().LivelloTracciabilita = 2;
    // What an earlier showing left: the activation resets the flags, the caller the dates.
    DataInizio = DataFine = QDate();
    // The code "VECCHIO", short code 55 and department 99 are expected by no case, so a global
    // that the window fails to write is noticed.
    CodiceIdentificazione = QStringLiteral("VECCHIO");
    CodiceBreve = 55;
    RepartoTracciabilita = 99;
    SoloLottiAttivi = 1;
    IntervalloGlobale = OrdinamentoPerData = SubtotaleGiornaliero = true;
    // Built after the old values are in place, so that its activation has something to reset. Both
    // optional boxes are asked for, since some steps tick them.
    SELDATE4 window({true, true});
    c.steps(window);
    EXPECT_EQ(DataInizio, c.from);
    EXPECT_EQ(DataFine, c.to);
    EXPECT_EQ(CodiceIdentificazione, c.code);
    EXPECT_EQ(CodiceBreve, c.shortCode);
    EXPECT_EQ(SoloLottiAttivi, c.activeOnly);
    EXPECT_EQ(IntervalloGlobale, c.global);
    EXPECT_EQ(RepartoTracciabilita, c.department);
    EXPECT_EQ(OrdinamentoPerData, c.byDate);
    EXPECT_EQ(SubtotaleGiornaliero, c.subtotal);
}

// Must stay the day of the fixture's clock: the windows fill their date fields from that clock.
const QDate kToday(2026, 12, 26);

INSTANTIATE_TEST_SUITE_P(
    Cases, Seldate4Outcomes,
    ::testing::Values(
        Seldate4Case{"ConfermaAsLoaded", [](SELDATE4& w) { w.Command2[0]->click(); }, kToday, kToday, QString(), 0, 1,
                     false, 1, false, false},
        Seldate4Case{"TypedFilterAndTickedBoxes",
                     [](SELDATE4& w) {
                         // The quotes in the code must reach the global unchanged, neither doubled
                         // nor dropped.
                         w.Msk1[2]->setText(QStringLiteral("IT 'A' 001"));
                         w.Msk1[3]->setText(QStringLiteral("12"));
                         w.Msk1[0]->setText(QStringLiteral("01/12/2026"));
                         w.chkSoloLottiAttivi->setChecked(false);
                         w.chkDateOrderBy->setChecked(true);
                         w.chkSubtotaleGiornaliero->setChecked(true);
                         w.cboRepTracciabilita->setCurrentIndex(1);
                         w.Command2[0]->click();
                     },
                     QDate(2026, 12, 1), kToday, QStringLiteral("IT 'A' 001"), 12, 0, false, 7, true, true},
        Seldate4Case{"GlobalIntervalTakesEveryDate",
                     [](SELDATE4& w) {
                         // The whole interval disables the date controls and stores the fixed
                         // limits 1925 and 2040, whatever the date fields hold.
                         w.Option1[0]->click();
                         EXPECT_FALSE(w.Msk1[1]->isEnabled());
                         EXPECT_FALSE(w.Command1[0]->isEnabled());
                         EXPECT_FALSE(w.Label1[1]->isEnabled());
                         w.Command2[0]->click();
                     },
                     QDate(1925, 1, 1), QDate(2040, 12, 31), QString(), 0, 1, true, 1, false, false},
        Seldate4Case{"DatesChosenAgainAfterTheGlobalInterval",
                     [](SELDATE4& w) {
                         w.Option1[0]->click();
                         // Going back to chosen dates enables the fields again, and they still
                         // hold today.
                         w.Option1[1]->click();
                         EXPECT_TRUE(w.Msk1[0]->isEnabled());
                         w.Command2[0]->click();
                     },
                     kToday, kToday, QString(), 0, 1, false, 1, false, false},
        Seldate4Case{"AnInvalidDateStaysUnset",
                     [](SELDATE4& w) {
                         w.Msk1[1]->setText(QStringLiteral("31/02/2026"));
                         w.Command2[0]->click();
                     },
                     kToday, QDate(), QString(), 0, 1, false, 1, false, false},
        Seldate4Case{"EsciCancels",
                     [](SELDATE4& w) {
                         // The typed filter must not survive the cancel: code and short code end
                         // empty and 0, the department -1.
                         w.Msk1[2]->setText(QStringLiteral("IT001"));
                         w.Msk1[3]->setText(QStringLiteral("3"));
                         w.Command2[1]->click();
                     },
                     QDate(), QDate(), QString(), 0, 0, false, -1, false, false}),
    test::CaseName{});

TEST_F(ReportParameterWindowsTest, Seldate4ShowsTheBoxesItsCallerAsksFor)
{
    SELDATE4 plain({});
    EXPECT_EQ(plain.windowTitle(), QStringLiteral("Selezione filtri per il rapporto"));
    EXPECT_TRUE(plain.chkSubtotaleGiornaliero->isHidden());
    EXPECT_TRUE(plain.chkDateOrderBy->isHidden());
    EXPECT_TRUE(plain.cboRepTracciabilita->isHidden());  // below level 2
    EXPECT_TRUE(plain.Label1[4]->isHidden());
    EXPECT_TRUE(plain.Option1[1]->isChecked());

    settings::setup().LivelloTracciabilita = 2;
    // A lot of department 0 is what brings the general traceability entry into the list. It is
    // offered after the user's own department 7, while department 1 is left out.
    db().execute(QStringLiteral("INSERT INTO RTRC (RIGA, CODREP, SERIALNUMBER) VALUES (1, 0, 101)"));
    settings::RepartiUtente = {QStringLiteral("7")};
    SELDATE4 mine({true, true});
    test::SaveScreen(mine, QStringLiteral("SELDATE4"));
    ASSERT_FALSE(mine.cboRepTracciabilita->isHidden());
    EXPECT_FALSE(mine.Label1[4]->isHidden());
    QStringList items;
    for (int i = 0; i < mine.cboRepTracciabilita->count(); ++i)
        items << mine.cboRepTracciabilita->itemText(i);
    EXPECT_EQ(items, (QStringList{QStringLiteral("7 - POLLERIA"), QStringLiteral("0 - TRACC. GENERALE")}));
    mine.Option1[0]->click();
    test::SaveScreen(mine, QStringLiteral("SELDATE4-globale"));
}

}  // namespace
}  // namespace talvero::reports
