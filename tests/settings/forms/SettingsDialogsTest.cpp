/*
 * Runs one table of single edits through the settings dialogs and checks which keys of TALVERO.INI
 * change. A row holds an opener, an edit and the expected keys; both parameterised tests open the
 * dialog and apply the edit, then press "&Accetta" or "&Esci". Comparing the whole list of changes
 * also proves that the other keys come back with their old values, even those a control cannot
 * show. Two tests at the end cover stored values that need the file changed before the dialog
 * opens.
 */
#include "SettingsDialogFixture.h"
#include "settings/forms/SETUPBCODE.h"
#include "settings/forms/SETUPPRT.h"
#include "settings/forms/SETUP_PP.h"
#include "settings/forms/SETUP_Tova.h"
#include "settings/forms/SerialDeviceForm.h"
#include "support/CaseName.h"
#include "common/IniAccess.h"

#include <QComboBox>
#include <QRadioButton>
#include <QLineEdit>
#include <functional>
#include <memory>

using namespace talvero;
using namespace talvero::settings;
using test::SettingsDialogTest;

namespace {

using Opener = std::function<std::unique_ptr<QDialog>()>;
using Edit = std::function<void(QDialog&)>;

// One change through one control of one dialog, and the keys "&Accetta" then changes.
struct DialogCase {
    const char* name;
    // Builds the dialog when the test runs: the table is set up before main, when no widget may
    // exist yet, and the dialog has to find the fixture's file and record.
    Opener open;
    Edit edit;
    QStringList changed;
};

template <typename T, typename... Args>
Opener opens(Args... args)
{
    // The arguments are copied into the closure, since it is called long after opens has returned.
    return [=] { return std::unique_ptr<QDialog>(new T(args...)); };
}

Edit type(const char* name, const QString& text)
{
    // The pointer is copied and not the characters, so name must be a literal or live as long as
    // the table. A wrong name shows up when the edit runs, not when the table is built.
    return [=](QDialog& d) { test::Control<QLineEdit>(d, name)->setText(text); };
}
Edit click(const char* name)
{
    return [=](QDialog& d) { test::Control<QAbstractButton>(d, name)->click(); };
}
Edit choose(const char* name, int index)
{
    return [=](QDialog& d) { test::Control<QComboBox>(d, name)->setCurrentIndex(index); };
}
// A pick from the list as the user makes it: also when it leaves the shown item where it was.
Edit pick(const char* name, int index)
{
    return [=](QDialog& d) {
        QComboBox* list = test::Control<QComboBox>(d, name);
        list->setCurrentIndex(index);
        // Qt sends activated for a user's pick and not for setCurrentIndex, which is silent
        // altogether when the index is already current.
        emit list->activated(index);
    };
}
const Opener kMain = opens<SETUP_PP>();
// The second argument is the PQC choice, 1 for voluntary and 0 for obligatory.
const Opener kBarCodeVolontaria = opens<SETUPBCODE>(true, 1);
const Opener kBarCodeObbligatoria = opens<SETUPBCODE>(true, 0);
const Opener kW6Line1 = [] { return std::unique_ptr<QDialog>(new SETUP_Tova(QStringLiteral("1"))); };
const Opener kW6Line2 = [] { return std::unique_ptr<QDialog>(new SETUP_Tova(QStringLiteral("2"))); };
// A line number that has no keys: the W6LineOfNoLine row expects "&Accetta" to change nothing.
const Opener kW6Other = [] { return std::unique_ptr<QDialog>(new SETUP_Tova(QStringLiteral("3"))); };

const DialogCase kCases[] = {
    // The main dialog writes every key again; only what was changed may differ.
    {"MainUnchanged", kMain, [](QDialog&) {}, {}},
    {"MainShopName",
     kMain,
     type("Text1_9", QStringLiteral("Macelleria Rossi")),
     {"Setup/PuntoVendita=Macelleria Rossi"}},
    {"MainReportFolderDriveRoot", kMain, type("Text1_12", QStringLiteral(" C:\\ ")), {"Setup/CartellaRapporti=C:"}},
    {"MainMaxShortcodeLeadingNumber", kMain, type("Text1_43", QStringLiteral("150abc")), {"Talvero/MaxShortcode=150"}},
    {"MainRetentionNotANumberKept", kMain, type("Text1_4", QStringLiteral("abc")), {}},
    {"MainRetentionLots", kMain, type("ggTraceScade", QStringLiteral("365")), {"Talvero/Retention_lotti=365"}},
    {"MainGreyedBoxTicked", kMain, click("Check9"), {"Setup/LogComandi=1"}},
    {"MainAlwaysResetFlag", kMain, click("Check12"), {"Talvero/AlwaysResetFlag=1"}},
    {"MainBatchOutputPrinter", kMain, click("Option2_2"), {"Setup/OutputReportBatch=1"}},
    {"MainTraceLevel", kMain, choose("SelezLivelloTraccia", 2), {"Setup/LivelloTracciabilita=2"}},
    {"MainSelfServiceKeyboards", kMain, choose("Combo1", 2), {"Talvero/RX5Image=2"}},
    {"MainDirectTextsNeed229",
     kMain,
     choose("cboTestiDiretti", 1),
     {"Talvero/MaxShortcodeTova=229", "Talvero/TestiDirettiCompleti=1"}},
    {"MainRx5TicksReceiptReports", kMain, click("Check1_3"), {"Setup/RX5=1", "Setup/TipoRapporti=1"}},
    {"MainDenomination", kMain, type("Text1_8", QStringLiteral("Bovino & C.")), {"Talvero/Confezionato=Bovino & C."}},
    {"MainLotReportNameTrimmed",
     kMain,
     type("Text1_20", QStringLiteral("  LOTTI.RPT ")),
     {"Talvero/LotRptName=LOTTI.RPT"}},
    {"MainLabelQty", kMain, type("Text1_25", QStringLiteral("4 etichette")), {"Setup/LabelQty=4"}},
    {"MainPresetGrid", kMain, type("Text1_37", QStringLiteral("12")), {"RX5Image/Preset_Per_Pagina_CAT4=12"}},
    {"MainScannerKeyboard", kMain, click("Option5_0"), {"Setup/TipoScanner=0"}},
    // The file holds values the controls cannot show: picking the stand-in shown stores it.
    {"MainTraceLevelStandInPicked", kMain, pick("SelezLivelloTraccia", 0), {"Setup/LivelloTracciabilita=0"}},
    {"MainShortcodeTovaStandInPicked", kMain, pick("Combo3", 0), {"Talvero/MaxShortcodeTova=99"}},
    {"MainNetworkFolder",
     kMain,
     type("Text1_1", QStringLiteral("Z:\\nessuna")),
     {"Setup/TovaW6-1Percorso=Z:\\nessuna"}},

    {"BarCodeUnchanged", kBarCodeVolontaria, [](QDialog&) {}, {}},
    {"BarCodeSeparator",
     kBarCodeVolontaria,
     type("Msk1_0", QStringLiteral("30")),
     {"Setup_BarCode/EAN128CharSeparator=30"}},
    {"BarCodeWeightFromLabel", kBarCodeVolontaria, click("Option1_0"), {"Setup_BarCode/SorgentePeso=0"}},
    {"BarCodeWeightSourceStandInClicked", kBarCodeVolontaria, click("Option1_1"), {"Setup_BarCode/SorgentePeso=1"}},
    {"BarCodeNeverSum", kBarCodeVolontaria, click("OptionSommaDati_2"), {"Setup_BarCode/SommaEtichette=0"}},
    {"BarCodeEmptyPercentIsZero",
     kBarCodeVolontaria,
     type("PercPeso", QString()),
     {"Setup_BarCode/LimiteInPercentuale=0"}},
    {"BarCodeEmptyDaysKept", kBarCodeVolontaria, type("PrimaSogliaGgEdBox", QString()), {}},
    {"BarCodeDowngrade", kBarCodeVolontaria, choose("ComboDeclassamento", 0), {"Talvero/NoDeclassamentoPQC=0"}},
    {"BarCodeKeyboardWeight", kBarCodeVolontaria, click("Check4"), {"Setup_BarCode/PesoDaTastiera=1"}},
    {"BarCodeObbligatoriaNotHandled", kBarCodeObbligatoria, [](QDialog&) {}, {"Talvero/NoDeclassamentoPQC=2"}},

    {"PrinterSpeed", opens<SETUPPW72>(nullptr), click("Option1_2"), {"Setup_PW72/PW72BaudRate=2"}},
    {"PrinterEmptyPortKept", opens<SETUPPW72>(nullptr), type("Msk1", QString()), {}},
    {"ScannerStopBits", opens<SETUPSCN>(nullptr), click("Option4_1"), {"Setup_SCN/ScannerStopBit=1"}},
    {"ScannerPort", opens<SETUPSCN>(nullptr), type("Msk1", QStringLiteral("007")), {"Setup_SCN/ScannerComPort=7"}},
    {"W6LineParity", kW6Line1, click("Option2_2"), {"Setup/TovaW6-1Parity=2"}},
    {"W6LinePortText", kW6Line1, type("Msk1", QStringLiteral("07")), {"Setup/TovaW6-1ComPort=7"}},
    {"W6LineEmptyTimeOutIsZero", kW6Line2, type("Msk2", QString()), {"Setup/TovaW6-2ReceiveTimeOut=0"}},
    {"W6LineOfNoLine", kW6Other, click("Option1_0"), {}},

    {"LabelPrinterReset",
     opens<SETUPPRT>(nullptr),
     click("Command2_2"),
     {"Setup_Printer/LabelPrinterHeaderFontName=\"\"", "Setup_Printer/LabelPrinterHeaderFontSize=\"\"",
      "Setup_Printer/LabelPrinterName=\"\""}},
};

class DialogFieldTest : public SettingsDialogTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(DialogFieldTest, AccettaWritesTheChangedKeysOnly)
{
    const DialogCase& c = GetParam();
    std::unique_ptr<QDialog> dialog = c.open();
    c.edit(*dialog);
    test::Press(*dialog, QStringLiteral("&Accetta"));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Both sides are sorted, as the order of a row's keys has no meaning. An extra key fails the
    // test just as a missing one does.
    QStringList expected = c.changed;
    expected.sort();
    QStringList changed = changedKeys();
    changed.sort();
    EXPECT_EQ(changed, expected);
}

TEST_P(DialogFieldTest, EsciWritesNothing)
{
    const DialogCase& c = GetParam();
    QFile file(iniPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Bytes, not parsed values, so even a rewrite that keeps the values but alters the layout
    // would fail.
    const QByteArray before = file.readAll();
    // Closed while the dialog is in use, and reopened below so that reading starts again at the
    // beginning.
    file.close();
    std::unique_ptr<QDialog> dialog = c.open();
    c.edit(*dialog);
    test::Press(*dialog, QStringLiteral("&Esci"));
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// Every row runs in both tests, with a new fixture and so a newly written file for each run.
INSTANTIATE_TEST_SUITE_P(Dialogs, DialogFieldTest, ::testing::ValuesIn(kCases), test::CaseName{});

// A stored port the dialog refuses shows an empty field: "&Accetta" insists on a port and writes
// nothing until one is given.
TEST_F(SettingsDialogTest, W6LineInsistsOnAPortItCanShow)
{
    common::WriteIni(QStringLiteral("Setup"), QStringLiteral("TovaW6-1ComPort"), QStringLiteral("70"), iniPath());
    // 70 lies above the highest port, 64. The record is reloaded because the line dialog takes its
    // values from there.
    settings::LoadSetup();
    // The baseline then holds 70, so the refused press can be checked for no change at all.
    before_ = test::IniValues(iniPath());
    ui_->answer(ui::mb::OK);  // "I valori consentiti ..." as the stored port is shown
    SETUP_Tova dialog(QStringLiteral("1"));
    dialog.show();
    EXPECT_TRUE(dialog.Msk1->text().isEmpty());
    ui_->answer(ui::mb::OK);
    test::Press(dialog, QStringLiteral("&Accetta"));
    ASSERT_EQ(ui_->boxes().size(), 2u);
    EXPECT_TRUE(ui_->boxes()[1].text.startsWith(QStringLiteral("Indicare la porta seriale")));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(changedKeys().isEmpty());
    // A valid port brings no box, so no answer is queued for this press.
    dialog.Msk1->setText(QStringLiteral("4"));
    test::Press(dialog, QStringLiteral("&Accetta"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(changedKeys(), QStringList{QStringLiteral("Setup/TovaW6-1ComPort=4")});
}

// Summing 0 with the date constraint 1 shows "Data e Informazioni identiche"; clicking it stores
// what it stands for.
TEST_F(SettingsDialogTest, ClickedSummingStandInIsStored)
{
    common::WriteIni(QStringLiteral("Setup_BarCode"), QStringLiteral("SommaEtichette"), QStringLiteral("0"), iniPath());
    common::WriteIni(QStringLiteral("Setup_BarCode"), QStringLiteral("IngresVincoloData"), QStringLiteral("1"),
                     iniPath());
    settings::LoadSetup();
    SETUPBCODE dialog(true, 1);
    ASSERT_TRUE(dialog.OptionSommaDati[1]->isChecked());
    // The option is already checked, so this click toggles nothing; the click itself has to mark
    // the shown value as chosen.
    dialog.OptionSommaDati[1]->click();
    test::Press(dialog, QStringLiteral("&Accetta"));
    // The keys are read directly, since before_ dates from before the two writes above.
    const QMap<QString, QString> values = test::IniValues(iniPath());
    EXPECT_EQ(values.value(QStringLiteral("Setup_BarCode/SommaEtichette")), QStringLiteral("1"));
    EXPECT_EQ(values.value(QStringLiteral("Setup_BarCode/IngresVincoloData")), QStringLiteral("1"));
}

}  // namespace
