/*
 * Drives the main settings dialog through its controls and compares what the user sees with the
 * record and with TALVERO.INI. A test opens SETUP_PP on the file the fixture wrote, edits controls
 * and presses a button by its caption, then reads the recorded boxes, setup() and changedKeys().
 * Answers to message boxes are queued before the press, because a box opens while the click is
 * still being handled.
 */
#include "SettingsDialogFixture.h"
#include "common/IniAccess.h"
#include "settings/dialogs/TraceMenu.h"
#include "settings/forms/SETUPBCODE.h"
#include "settings/forms/SETUPPRT.h"
#include "settings/forms/SETUP_PP.h"
#include "settings/forms/SerialDeviceForm.h"
#include "support/CaseName.h"
#include "support/FakeExecutable.h"
#include "platform/basic/BasicError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>

using namespace talvero;
using namespace talvero::settings;
using test::SettingsDialogTest;

namespace {

// Fields typed before "&Accetta" and the box the check then shows ("%W" stands for the work folder).
struct CheckCase {
    const char* name;
    std::vector<std::pair<int, QString>> fields;  // Text1 index, text
    QString message;
    std::vector<int> red;  // Text1 indexes shown red
};

const QString kMissing = QStringLiteral("/nessuna/cartella");

// Each row gives one box, however many fields turn red. In MissingFolderAfterAClash field 3 equals
// the work folder and field 18 does not exist: both are red, but the box speaks of field 18 alone.
// Blanks around a path do not count, so " %W " in field 16 still clashes. The short code limits
// are tried one step outside, at 98 and 10000.
const CheckCase kCheckCases[] = {
    {"WorkFolderMissing", {{11, kMissing}}, kMissing + "\r\rnon e' un percorso di lavoro valido.", {11}},
    {"ReportFolderMissing", {{12, " " + kMissing + " "}}, kMissing + "\r\rnon e' un percorso dei report valido.", {12}},
    {"DriverFolderMissing", {{17, kMissing}}, kMissing + "\r\rnon e' un percorso di driver bilance valido.", {17}},
    {"DriverFolderIsWorkFolder",
     {{2, "%W"}, {16, " %W "}},
     "%W\r\rcome percorso di driver bilance\rnon puo' essere uguale al percorso di lavoro.",
     {2, 16}},
    {"MissingFolderAfterAClash",
     {{3, "%W"}, {18, kMissing}},
     kMissing + "\r\rnon e' un percorso di driver bilance valido.",
     {3, 18}},
    {"MaxShortcodeTooLow", {{43, "98"}}, "Max codici brevi va da 99 a 9999", {43}},
    {"MaxShortcodeTooHigh", {{43, "10000"}}, "Max codici brevi va da 99 a 9999", {43}},
    {"MaxShortcodeNoNumber", {{43, "abc"}}, "Max codici brevi va da 99 a 9999", {43}},
};

class SetupCheckTest : public SettingsDialogTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(SetupCheckTest, RefusesWithItsMessageAndStaysOpen)
{
    const CheckCase& c = GetParam();
    const QString work = QDir::toNativeSeparators(folder_.path());
    SETUP_PP dialog;
    dialog.show();
    // The work folder is typed in upper case, while the expected message holds its own spelling.
    // The clash must be found whatever the letter case, and the box must not echo the typed text.
    for (const auto& [index, text] : c.fields)
        dialog.Text1[index]->setText(QString(text).replace(QStringLiteral("%W"), work.toUpper()));
    ui_->answer(ui::mb::OK);
    test::Press(dialog, QStringLiteral("&Accetta"));

    ASSERT_EQ(ui_->boxes().size(), 1u);
    const ui::RecordedBox& box = ui_->boxes().front();
    EXPECT_EQ(box.text, QString(c.message).replace(QStringLiteral("%W"), work));
    EXPECT_EQ(box.title, QStringLiteral("Errore"));
    EXPECT_EQ(box.icon, ui::mb::Exclamation);
    for (int index : c.red)
        EXPECT_EQ(dialog.Text1[index]->palette().color(QPalette::Base), QColor(Qt::red)) << index;
    // Field 11 holds the work folder. A clash must mark the driver folders and leave the work
    // folder they collide with plain.
    EXPECT_EQ(dialog.Text1[11]->palette().color(QPalette::Base) == QColor(Qt::red),
              std::find(c.red.begin(), c.red.end(), 11) != c.red.end());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.Command2[2]->isEnabled());
    EXPECT_TRUE(changedKeys().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Refusals, SetupCheckTest, ::testing::ValuesIn(kCheckCases), test::CaseName{});

TEST_F(SettingsDialogTest, EmptyFoldersAndTheW6FoldersPassTheCheck)
{
    SETUP_PP dialog;
    dialog.Text1[11]->clear();
    // Fields 1 and 15 may name a folder that does not exist, unlike fields 12, 17 and 18 in the
    // table above.
    dialog.Text1[1]->setText(kMissing);
    dialog.Text1[15]->setText(kMissing);
    EXPECT_TRUE(dialog.CheckData());
    dialog.Text1[43]->setText(QStringLiteral("9999"));
    EXPECT_TRUE(dialog.CheckData());
}

TEST_F(SettingsDialogTest, ApplicaFollowsTheChangesAndTheApply)
{
    std::vector<bool> menu;
    SetTraceMenuEnabled = [&menu](bool enabled) { menu.push_back(enabled); };
    SETUP_PP dialog;
    dialog.show();
    EXPECT_EQ(dialog.sstGenerale->count(), 11);
    EXPECT_EQ(dialog.sstGenerale->tabText(2), QStringLiteral(" RX5  "));
    EXPECT_FALSE(dialog.Command2[2]->isEnabled());
    dialog.Check3->click();  // EAN128 off
    EXPECT_TRUE(dialog.Command2[2]->isEnabled());
    test::Press(dialog, QStringLiteral("A&pplica"));
    EXPECT_FALSE(dialog.Command2[2]->isEnabled());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(menu, std::vector<bool>{false});
    EXPECT_EQ(changedKeys(), QStringList{QStringLiteral("Setup/EAN128=0")});
    // The lambda refers to the local menu, so the global hook is emptied before that vector ends.
    SetTraceMenuEnabled = nullptr;
}

TEST_F(SettingsDialogTest, OpeningWithTheNorvaNetworkTicksReceiptReports)
{
    // Written straight to the file without a LoadSetup(): the dialog has to find the key there
    // when it opens.
    common::WriteIni(QStringLiteral("Setup"), QStringLiteral("Norva"), QStringLiteral("1"), iniPath());
    before_ = test::IniValues(iniPath());
    SETUP_PP dialog;
    EXPECT_TRUE(dialog.Check7->isChecked());
    // The dialog ticked the box itself, which does not count as a change by the user; "&Accetta"
    // still writes it, from 0 to 1.
    EXPECT_FALSE(dialog.Command2[2]->isEnabled());
    test::Press(dialog, QStringLiteral("&Accetta"));
    EXPECT_EQ(changedKeys(), QStringList{QStringLiteral("Setup/TipoRapporti=1")});
}

TEST_F(SettingsDialogTest, AnOldNorvaConverterIsSwitchedOffAfterTheSaveSoTheFileKeepsTheChoice)
{
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("NORVA")));
    ASSERT_TRUE(
        test::WriteFakeExecutable(folder_.file(QStringLiteral("NORVA/W6TONORVA.EXE")), test::FakeVersion{4, 6, 9, 0}));
    SETUP_PP dialog;
    dialog.Check1[6]->click();
    dialog.Text1[17]->setText(QStringLiteral("C:\\NORVA"));
    ui_->answer(ui::mb::OK);
    test::Press(dialog, QStringLiteral("&Accetta"));

    ASSERT_EQ(ui_->boxes().size(), 1u);
    EXPECT_TRUE(ui_->boxes().front().text.startsWith(QStringLiteral("ATTENZIONE:")));
    // Record and file differ here: the save wrote 1, and the switch-off that came after it touched
    // the record alone.
    EXPECT_EQ(setup().Norva, 0);
    EXPECT_EQ(test::IniValues(iniPath()).value(QStringLiteral("Setup/Norva")), QStringLiteral("1"));
}

TEST_F(SettingsDialogTest, LiveRulesPutPrinterAndScannerKindsIntoTheRecordAtOnce)
{
    SETUP_PP dialog;
    EXPECT_EQ(setup().TipoStampanteTracciabilita, 0);
    EXPECT_TRUE(dialog.Command4->isEnabled());  // TipoScanner 1, "RS232C"
    dialog.Option4[1]->click();
    dialog.Option5[0]->click();
    EXPECT_FALSE(dialog.Command4->isEnabled());
    // These two options do not wait for "A&pplica": after "&Esci" the record holds the new kinds 1
    // and 0, while the file keeps the old ones.
    test::Press(dialog, QStringLiteral("&Esci"));
    EXPECT_EQ(setup().TipoStampanteTracciabilita, 1);
    EXPECT_EQ(setup().TipoScanner, 0);
    EXPECT_TRUE(changedKeys().isEmpty());
}

TEST_F(SettingsDialogTest, ChecksumTestRunsAfterApplyNotForAChangeLeftWithEsci)
{
    // Starting from true matters: a value that was already false would pass the last check without
    // any recompute.
    ASSERT_TRUE(OldIsPQC);  // PQC 1, "Volontaria"
    {
        SETUP_PP dialog;
        dialog.SelezTrace->setCurrentIndex(0);
        test::Press(dialog, QStringLiteral("&Esci"));
        EXPECT_TRUE(OldIsPQC);
    }
    SETUP_PP dialog;
    dialog.SelezTrace->setCurrentIndex(3);
    test::Press(dialog, QStringLiteral("A&pplica"));
    EXPECT_FALSE(OldIsPQC);  // recomputed and remembered
}

TEST_F(SettingsDialogTest, ConfigurationButtonsOpenTheirDialogsWithTheUnsavedState)
{
    SETUP_PP dialog;
    dialog.Check3->click();  // UCC/EAN128 off, not applied
    dialog.SelezTrace->setCurrentIndex(0);  // Obbligatoria, not applied
    // Queued before the click, which does not return until the modal dialog is closed; the checks
    // run in the callback, while that dialog is open.
    ui_->answerModal([](QWidget* window) {
        auto* bcode = qobject_cast<SETUPBCODE*>(window);
        EXPECT_TRUE(bcode);
        EXPECT_FALSE(bcode->AcquisizioneEan->isEnabled());
        EXPECT_FALSE(bcode->SelezPQC->isEnabled());
        EXPECT_EQ(bcode->ComboDeclassamento->currentIndex(), 2);
        return 0;
    });
    dialog.Command5->click();
    EXPECT_TRUE(dialog.Command2[2]->isEnabled());

    ui_->answerModal([](QWidget* window) {
        EXPECT_TRUE(qobject_cast<SETUPPW72*>(window));
        return 0;
    });
    // The same button opens another dialog once Option4[1] is chosen: SETUPPW72 here, SETUPPRT at
    // the next press.
    dialog.Command3->click();
    dialog.Option4[1]->click();
    ui_->answerModal([](QWidget* window) {
        EXPECT_TRUE(qobject_cast<SETUPPRT*>(window));
        return 0;
    });
    dialog.Command3->click();
}

TEST_F(SettingsDialogTest, PickerFillsItsFieldUnlessCancelled)
{
    QStringList asked;
    QString answer = QStringLiteral("/cartella/scelta");
    // The lambda reads answer by reference at each call, so clearing the string later turns the
    // second pick into a cancelled one.
    common::SetFolderBrowser([&](QWidget*, const QString& start, const QString& title) {
        asked << start + u'|' + title;
        return answer;
    });
    SETUP_PP dialog;
    dialog.Text1[14]->setText(QStringLiteral("C:\\RX5"));
    // Button and field numbers differ: button 7 fills field 14, and button 12 serves field 21.
    dialog.Command1[7]->click();
    EXPECT_EQ(dialog.Text1[14]->text(), QStringLiteral("/cartella/scelta"));
    answer.clear();
    dialog.Command1[12]->click();
    EXPECT_EQ(dialog.Text1[21]->text(), QStringLiteral("C:\\IMAGE\\"));
    EXPECT_EQ(asked,
              (QStringList{QStringLiteral("C:\\RX5|Selezionare il percorso del file di TransRX5"),
                           QStringLiteral("C:\\IMAGE\\|Selezionare il percorso del driver cartella immagini")}));
}

TEST_F(SettingsDialogTest, DenominationsShowAndKeepTheTextsAsTyped)
{
    SETUP_PP dialog;
    EXPECT_EQ(dialog.Text1[8]->text(), QStringLiteral("Carne & Co|"));
    dialog.Text1[10]->setText(QStringLiteral("Trito|fine"));
    test::Press(dialog, QStringLiteral("&Accetta"));
    EXPECT_EQ(setup().MacinatoRaw, QStringLiteral("Trito|fine"));
    // The bar stands for a line break: "Trito|fine" stays so in the raw field and in the file,
    // while Macinato gets "&#xA;" in its place.
    EXPECT_EQ(setup().Macinato, QStringLiteral("Trito&#xA;fine"));
    EXPECT_EQ(changedKeys(), QStringList{QStringLiteral("Talvero/Macinato=Trito|fine")});
}

}  // namespace

namespace {

// A line break in a field would add keys of its own: one message names the field, nothing is
// written and the dialog stays open.
TEST_F(SettingsDialogTest, FieldHoldingALineBreakIsRefusedBeforeAnyWrite)
{
    // Read before the dialog exists and compared as bytes, so a change that leaves the parsed
    // values alike would be seen as well.
    const QByteArray before = [&] {
        QFile f(iniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    SETUP_PP dialog;
    dialog.show();
    // Written as it stands, this would end PuntoVendita at "Shop", set CartellaLavoro and open
    // another section.
    dialog.Text1[9]->setText(QStringLiteral("Shop\r\nCartellaLavoro=D:\\X\r\n[Talvero]"));
    ui_->answer(ui::mb::OK);
    test::Press(dialog, QStringLiteral("&Accetta"));
    ASSERT_EQ(ui_->boxes().size(), 1u);
    EXPECT_TRUE(ui_->boxes()[0].text.contains(QStringLiteral("\"Negozio\""))) << ui_->boxes()[0].text.toStdString();
    EXPECT_TRUE(dialog.isVisible());
    QFile f(iniPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

// An unexpected failure of the check shows the error box; nothing is copied or saved.
TEST_F(SettingsDialogTest, UnexpectedFailureOfTheCheckIsShownAndNothingIsSaved)
{
    SETUP_PP dialog;
    dialog.show();
    dialog.checkSetupData = [](const SetupCheckInput&) -> SetupCheckResult {
        throw basic::BasicError(5, QStringLiteral("Chiamata di routine o argomento non valido"));
    };
    dialog.Text1[9]->setText(QStringLiteral("Altro negozio"));
    ui_->answer(ui::mb::OK);
    test::Press(dialog, QStringLiteral("&Accetta"));
    ASSERT_EQ(ui_->boxes().size(), 1u);
    EXPECT_EQ(ui_->boxes()[0].text,
              QStringLiteral("CheckData_Error Nr.: 5 Chiamata di routine o argomento non valido"));
    EXPECT_TRUE(dialog.isVisible());
    // Fields are copied to the record after the check, so the old name stands.
    EXPECT_EQ(setup().PuntoVendita, QStringLiteral("Bottega"));
    EXPECT_TRUE(changedKeys().isEmpty());
}

// A save that fails shows its message; the steps after the save still run.
TEST_F(SettingsDialogTest, FailedSaveIsShownAndTheStepsAfterItRun)
{
    SETUP_PP dialog;
    dialog.show();
    // A folder under the file's name makes the save fail. The dialog is built beforehand, so it
    // still opens on the real file.
    QFile::remove(iniPath());
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("TALVERO.INI")));
    dialog.SelezTrace->setCurrentIndex(0);  // "Obbligatoria": the PQC answer changes
    ui_->answer(ui::mb::OK);
    test::Press(dialog, QStringLiteral("&Accetta"));
    ASSERT_EQ(ui_->boxes().size(), 1u);
    EXPECT_TRUE(ui_->boxes()[0].text.startsWith(QStringLiteral("Impostazioni non salvate in ")))
        << ui_->boxes()[0].text.toStdString();
    EXPECT_FALSE(OldIsPQC);  // the checksum test ran after the save
    // The failed save does not keep the dialog open, unlike a failed check.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
