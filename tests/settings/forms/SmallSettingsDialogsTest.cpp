/*
 * Checks the smaller settings dialogs, for serial devices, W6 lines, bar codes and the label
 * printer, one behaviour at a time. Some tests give the file and the record different values to
 * tell which of the two a dialog shows, then press "&Accetta" or "&Esci" and look at both again.
 * Fields with a range are filled in steps, and the boxes that come up are counted at the end. The
 * font and printer choosers are replaced by lambdas, where an empty optional means cancelled.
 */
#include "SettingsDialogFixture.h"
#include "common/forms/FormsTestKit.h"
#include "common/forms/SelectPrinter.h"
#include "settings/forms/SETUPBCODE.h"
#include "settings/forms/SETUPPRT.h"
#include "settings/forms/SETUP_Tova.h"
#include "settings/forms/SerialDeviceForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace talvero;
using namespace talvero::settings;
using test::SettingsDialogTest;

namespace {

const QString kPortRange = QStringLiteral("I valori consentiti sono compresi tra 1 e 64.");
const QString kTimeOutRange = QStringLiteral("I valori consentiti sono compresi tra 0 e 3000.");

// The options selected in the four groups of a serial dialog.
std::vector<int> selected(const SerialSetupForm& dialog)
{
    // In group order; -1 stands for a group with no option selected.
    return {dialog.SelectedOption(0), dialog.SelectedOption(1), dialog.SelectedOption(2), dialog.SelectedOption(3)};
}

TEST_F(SettingsDialogTest, DeviceDialogShowsTheFileWithTheLoadDefaultsAndLeavesTheRecordAlone)
{
    writeIni(QStringLiteral("[Setup_SCN]\r\nScannerBaudRate=9\r\nScannerParity=abc\r\n"));
    // Differs from the 9 in the file, so the selection below shows that the dialog reads the file
    // and not the record.
    setup().ScannerBaudRate = 3;
    SETUPSCN dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Parametri di configurazione - Scanner"));
    EXPECT_EQ(dialog.Msk1->text(), QStringLiteral("1"));
    // The parity "abc" counts as 0. Keys missing from the file take their defaults: port 1 above,
    // then 3 and 0 in the last two groups.
    EXPECT_EQ(selected(dialog), (std::vector<int>{-1, 0, 3, 0}));  // speed 9 selects nothing
    EXPECT_EQ(setup().ScannerBaudRate, 3);
    test::Press(dialog, QStringLiteral("&Accetta"));
    // The speed left without a choice keeps the file's value.
    EXPECT_EQ(test::IniValues(iniPath()).value(QStringLiteral("Setup_SCN/ScannerBaudRate")), QStringLiteral("9"));
    EXPECT_EQ(setup().ScannerBaudRate, 9);
}

TEST_F(SettingsDialogTest, W6LineFieldsRefuseValuesOutOfRange)
{
    SETUP_Tova dialog(QStringLiteral("1"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Parametri di configurazione - Brenzo Tova W6-1"));
    EXPECT_EQ(dialog.Msk1->text(), QStringLiteral("3"));
    dialog.Msk1->clear();
    // 6 is in range by itself; the 5 that follows makes 65, which brings the box and empties the
    // field. The answer is queued between the two keys, before the box can open.
    test::TypeText(*dialog.Msk1, QStringLiteral("6"));
    ui_->answer(ui::mb::OK);
    test::TypeText(*dialog.Msk1, QStringLiteral("5"));
    EXPECT_EQ(dialog.Msk1->text(), QString());
    test::TypeText(*dialog.Msk1, QStringLiteral("640"));  // two characters at most
    EXPECT_EQ(dialog.Msk1->text(), QStringLiteral("64"));

    dialog.Msk2->clear();
    test::TypeText(*dialog.Msk2, QStringLiteral("3000"));
    // The limits 3000 and 0 pass silently: no answer is waiting for them, and the count below
    // leaves one box for 3001.
    dialog.Msk2->setText(QStringLiteral("0"));
    ui_->answer(ui::mb::OK);
    dialog.Msk2->setText(QStringLiteral("3001"));
    EXPECT_EQ(dialog.Msk2->text(), QString());

    ASSERT_EQ(ui_->boxes().size(), 2u);
    EXPECT_EQ(ui_->boxes()[0].text, kPortRange);
    EXPECT_EQ(ui_->boxes()[0].title, QStringLiteral("Messaggio di servizio"));
    EXPECT_EQ(ui_->boxes()[0].icon, ui::mb::Information);
    EXPECT_EQ(ui_->boxes()[1].text, kTimeOutRange);
}

TEST_F(SettingsDialogTest, W6LineOpeningOnAPortOutOfRangeEmptiesTheField)
{
    // Set in the record and not in the file: this dialog shows the record, unlike the scanner's.
    setup().TovaW6_2ComPort = QStringLiteral("100");
    setup().TovaW6_2BaudRate = QStringLiteral("x");
    ui_->answer(ui::mb::OK);
    SETUP_Tova dialog(QStringLiteral("2"));
    EXPECT_EQ(dialog.Msk1->text(), QString());
    EXPECT_EQ(selected(dialog), (std::vector<int>{-1, 0, 3, 0}));
    ASSERT_EQ(ui_->boxes().size(), 1u);
    EXPECT_EQ(ui_->boxes()[0].text, kPortRange);
    ui_->answer(ui::mb::OK);  // "&Accetta" insists on a port it can show
    test::Press(dialog, QStringLiteral("&Accetta"));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // The refusal comes before any copying, so even the speed that is no number is still there.
    EXPECT_EQ(setup().TovaW6_2ComPort, QStringLiteral("100"));
    EXPECT_EQ(setup().TovaW6_2BaudRate, QStringLiteral("x"));
}

TEST_F(SettingsDialogTest, BarCodeKeepsWhatItsControlsCannotShowUntilChanged)
{
    // Fixture: SorgentePeso 3, NoDeclassamentoPQC 7.
    SETUPBCODE dialog(false, 1);
    EXPECT_TRUE(dialog.Option1[1]->isChecked());
    EXPECT_EQ(dialog.ComboDeclassamento->currentIndex(), -1);
    EXPECT_FALSE(dialog.AcquisizioneEan->isEnabled());
    EXPECT_TRUE(dialog.OptionSommaDati[0]->isChecked());
    test::Press(dialog, QStringLiteral("&Accetta"));
    // Option 1 was shown for the stored 3, and index -1 for the stored 7; neither was touched, so
    // both numbers survive.
    EXPECT_EQ(setup().SorgentePeso, 3);
    EXPECT_EQ(setup().NoDeclassamentoPQC, 7);
    EXPECT_TRUE(changedKeys().isEmpty());
}

TEST_F(SettingsDialogTest, BarCodeDateBoundSummingRecomputesTheChecksumsAtOnce)
{
    SETUPBCODE dialog(true, 1);
    dialog.OptionSommaDati[1]->click();
    test::Press(dialog, QStringLiteral("&Accetta"));
    EXPECT_EQ(setup().IngresVincoloData, 1);
    EXPECT_EQ(OldIngresVincoloData, 1);  // remembered after the recompute
    // SommaEtichette is 1 already, so the date constraint is the one key that differs.
    EXPECT_EQ(changedKeys(), QStringList{QStringLiteral("Setup_BarCode/IngresVincoloData=1")});
}

TEST_F(SettingsDialogTest, LabelPrinterFontRowsArePresetAndTakeTheChosenFont)
{
    std::vector<common::FontChoice> presets;
    std::optional<common::FontChoice> answer;
    common::SetFontChooser([&](QWidget*, const common::FontChoice& preset) {
        presets.push_back(preset);
        return answer;
    });
    SETUPPRT dialog;
    EXPECT_EQ(dialog.Label2[0]->text(), QStringLiteral("Etichette"));
    // Cancelling still fills the empty row with Arial 10, and "&Accetta" stores it, as the last
    // check shows.
    dialog.Command1[2]->click();  // empty row, cancelled
    EXPECT_EQ(dialog.Label2[3]->text(), QStringLiteral("Arial"));
    EXPECT_EQ(dialog.Label2[4]->text(), QStringLiteral("10"));
    answer = common::FontChoice{QStringLiteral("DejaVu Sans"), 10.5};
    dialog.Command1[1]->click();  // the heading row: Arial 12
    EXPECT_EQ(dialog.Label2[1]->text(), QStringLiteral("DejaVu Sans"));
    // Sizes are shown and stored with a decimal comma: 10.5 becomes "10,5".
    EXPECT_EQ(dialog.Label2[2]->text(), QStringLiteral("10,5"));
    ASSERT_EQ(presets.size(), 2u);
    EXPECT_EQ(presets[1].name, QStringLiteral("Arial"));
    EXPECT_EQ(presets[1].size, 12);
    test::Press(dialog, QStringLiteral("&Accetta"));
    EXPECT_EQ(setup().LabelPrinterHeaderFontSize, QStringLiteral("10,5"));
    EXPECT_EQ(test::IniValues(iniPath()).value(QStringLiteral("Setup_Printer/LabelPrinterDetailFontName")),
              QStringLiteral("Arial"));
}

TEST_F(SettingsDialogTest, LabelPrinterCancelledShowsTheCurrentPrinter)
{
    common::SetPrinterChooser([](QWidget*, const QString&) { return std::nullopt; });
    SETUPPRT dialog;
    // The label showed "Etichette" before; after the cancelled choice it shows the program's own
    // printer.
    dialog.Command1[0]->click();
    EXPECT_EQ(dialog.Label2[0]->text(), common::ProgramPrinter().printerName());
}

TEST_F(SettingsDialogTest, LabelPrinterResetThenEsciChangesNothing)
{
    SETUPPRT dialog;
    // Reset empties the labels alone; the record keeps its values when the dialog is left with
    // "&Esci".
    test::Press(dialog, QStringLiteral("&Reset"));
    EXPECT_EQ(dialog.Label2[1]->text(), QString());
    test::Press(dialog, QStringLiteral("&Esci"));
    EXPECT_EQ(setup().LabelPrinterName, QStringLiteral("Etichette"));
    EXPECT_TRUE(changedKeys().isEmpty());
}

}  // namespace
