/*
 * Runs the main settings dialog over the shared record of setup(). The constructor builds the
 * tabs, connects the signals, binds the fields and then loads the settings into them. Saving goes
 * through apply(), which lets CheckData() refuse the input before the bindings copy it into the
 * record and SaveSetup() writes it. The smaller dialogs opened from here work on the same record,
 * and the options for printer and scanner type write to it at once. "A&pplica" is enabled by any
 * change and disabled after a load or a successful apply.
 */
#include "settings/forms/SETUP_PP.h"

#include "common/ErrorBox.h"
#include "common/WindowOpeners.h"
#include "common/forms/CenterForm.h"
#include "common/forms/DialogLook.h"
#include "common/forms/ScreenUnits.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"
#include "settings/ConverterVersion.h"
#include "settings/LoadSaveSetup.h"
#include "state/Setup.h"
#include "settings/TraceChange.h"
#include "settings/dialogs/SetupCheck.h"
#include "settings/dialogs/TraceMenu.h"
#include "common/forms/CommonDialogs.h"
#include "common/forms/ButtonRow.h"
#include "common/forms/Controls.h"
#include "settings/forms/SerialDeviceForm.h"
#include "settings/forms/SETUPBCODE.h"
#include "settings/forms/SETUPPRT.h"
#include "settings/forms/SETUP_PPTables.h"
#include "settings/forms/SETUP_Tova.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace talvero::settings {

using common::ArrayName;
using common::DigitField;
using common::NamedButton;
using common::NamedCheck;
using common::NamedLabel;
using common::NamedOption;

using namespace setup_pp;

namespace {
// The caption the field is shown with: its own, the label that opens its row, else its name.
QString FieldCaption(QLineEdit& field)
{
    // For a field at row 3, column 1 the label is looked for at row 3, column 0. indexOf() gives
    // -1 for a field that is not placed directly in its parent's grid, and the cell may be empty
    // or hold something other than a label; each of these falls through to the object name.
    if (!field.accessibleName().isEmpty())
        return field.accessibleName();
    auto* grid = field.parentWidget() ? qobject_cast<QGridLayout*>(field.parentWidget()->layout()) : nullptr;
    const int at = grid ? grid->indexOf(&field) : -1;
    if (at >= 0) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(at, &row, &column, &rows, &columns);
        QLayoutItem* first = grid->itemAtPosition(row, 0);
        if (auto* caption = first ? qobject_cast<QLabel*>(first->widget()) : nullptr)
            return caption->text();
    }
    return field.objectName();
}
}  // namespace

// The tabs come first, because the connections and findChildren() need the widgets to exist.
// Signals are connected before Form_Load(), so filling the fields also runs the option handlers;
// Form_Load() then disables "A&pplica" again.
SETUP_PP::SETUP_PP(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SETUP_PP"));
    common::ApplyDialogLook(*this);
    setWindowTitle(QStringLiteral("SETUP"));

    auto* layout = new QVBoxLayout(this);
    sstGenerale = new QTabWidget(this);
    sstGenerale->setObjectName(QStringLiteral("sstGenerale"));
    sstGenerale->setUsesScrollButtons(false);  // all eleven tabs in sight
    sstGenerale->addTab(tabGenerale(), QStringLiteral("Generale "));
    sstGenerale->addTab(tabTracciabilita(), QStringLiteral("Tracciabilità "));
    // The eight network tabs come after the first two, in the order of kNetworkTabs, and the
    // self-service tab makes eleven.
    for (int network = 0; network < 8; ++network)
        sstGenerale->addTab(tabNetwork(network), QString::fromLatin1(kNetworkTabs[network].tab));
    sstGenerale->addTab(tabSelfService(), QStringLiteral("Self service"));
    layout->addWidget(sstGenerale);

    auto* buttons = new QHBoxLayout;
    common::MakeButtonRow(
        this, Command2, "Command2", {"&Accetta", "&Esci", "A&pplica"}, [this](int i) { Command2_Click(i); }, buttons);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (int i = 0; i < 2; ++i) {
        // toggled also fires for the button that loses its tick; without the test on "on", that
        // button would write its own choice into the record too. Unlike clicked, it fires when the
        // program sets the option as well.
        connect(Option4[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Option4_Click(i);
        });
        connect(Option5[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Option5_Click(i);
        });
    }
    watchChanges();
    bindSettings();
    Form_Load();
    adjustSize();
    // On a low screen the rows of the tabs close up, so that the buttons stay on it.
    if (height() > common::WindowRoom().height()) {
        for (int i = 0; i < sstGenerale->count(); ++i)
            if (auto* grid = qobject_cast<QGridLayout*>(sstGenerale->widget(i)->layout())) {
                // The spacing between rows goes to 0 and the upper and lower margins are halved, a
                // margin of 9 becoming 4. Tabs whose layout is not a grid stay as they are.
                grid->setVerticalSpacing(0);
                const QMargins m = grid->contentsMargins();
                grid->setContentsMargins(m.left(), m.top() / 2, m.right(), m.bottom() / 2);
            }
        adjustSize();
    }
    // Centring needs the final size, so it follows both adjustSize() calls.
    common::CenterOnScreen(*this);
}

// Every change of a field, box, option or list enables "A&pplica".
void SETUP_PP::watchChanges()
{
    // findChildren() searches the whole tree but sees only widgets that exist now; a field created
    // after this call would not enable "A&pplica".
    for (QLineEdit* field : findChildren<QLineEdit*>())
        connect(field, &QLineEdit::textChanged, this, &SETUP_PP::enableApply);
    for (QCheckBox* box : findChildren<QCheckBox*>())
        connect(box, &QCheckBox::stateChanged, this, &SETUP_PP::enableApply);
    for (QRadioButton* option : findChildren<QRadioButton*>())
        connect(option, &QRadioButton::toggled, this, &SETUP_PP::enableApply);
    for (QComboBox* list : findChildren<QComboBox*>())
        connect(list, &QComboBox::currentIndexChanged, this, &SETUP_PP::enableApply);
}

void SETUP_PP::enableApply() { Command2[2]->setEnabled(true); }

// Clearing the fields fires textChanged, which can enable "A&pplica" again, so Form_Load()
// disables it once more at its end. Tick boxes and lists are not reset here.
void SETUP_PP::ClearMask()
{
    Command2[2]->setEnabled(false);
    Option2[0]->setChecked(true);
    for (QLineEdit* field : findChildren<QLineEdit*>())
        field->clear();
}

// A selection of -1 leaves a list without a choice until the bindings fill it. The positions in
// SelezTrace carry meaning: Command5_Click() passes the index to SETUPBCODE, which treats 0 and 3
// specially, so entries must not be reordered.
void SETUP_PP::CaricaCombo()
{
    const auto fill = [](QComboBox* list, const QStringList& items, int selected) {
        list->clear();
        list->addItems(items);
        list->setCurrentIndex(selected);
    };
    fill(Combo1, {QStringLiteral("Tastiere tattili"), QStringLiteral("Tastiere touch"), QStringLiteral("Entrambe")},
         -1);
    fill(Combo3, {QStringLiteral("99"), QStringLiteral("229")}, -1);
    fill(cboTestiDiretti, {QStringLiteral("No"), QStringLiteral("200 car."), QStringLiteral("400 car.")}, -1);
    fill(SelezTrace,
         {QStringLiteral("Obbligatoria"), QStringLiteral("Volontaria"), QStringLiteral("Con stili RX5"),
          QStringLiteral("Scanner cumulativo")},
         0);
    fill(SelezLivelloTraccia, {QStringLiteral("Disabilitato"), QStringLiteral("Generale"), QStringLiteral("Reparto")},
         0);
}

// Lists need their entries before fill() can select one, and the record must be loaded before
// fill() copies from it. RememberTraceSettings() follows the load so that it meets the loaded
// values, and TestChangeTrace() runs later, on applying or leaving.
void SETUP_PP::Form_Load()
{
    sstGenerale->setCurrentIndex(0);
    ClearMask();
    CaricaCombo();
    LoadSetup();
    bindings_.fill();
    RememberTraceSettings();
    Command2[2]->setEnabled(false);
}

// Only ever sets Check7: unticking Check1[3] or Check1[6] later leaves it ticked. The index is not
// used, as both boxes are looked at each time.
void SETUP_PP::Check1_Click(int)
{
    // The RX5 and Norva networks bring their receipts: the reports come from them.
    if (Check1[3]->isChecked() || Check1[6]->isChecked())
        Check7->setChecked(true);
}

// Both run when an option becomes selected, and put the choice into the record at once.
void SETUP_PP::Option4_Click(int index) { setup().TipoStampanteTracciabilita = index == 0 ? 0 : 1; }

// Command4 opens the scanner settings, which are available only when the keyboard option is not
// the one selected. The type reaches the record before any "&Accetta", and "&Esci" does not put
// the old one back.
void SETUP_PP::Option5_Click(int index)
{
    const bool keyboard = index == 0;
    Command4->setEnabled(!keyboard);
    setup().TipoScanner = keyboard ? 0 : 1;
}

// Looks the button up in kFolderPickers to find its field and title. An empty answer leaves the
// field as it was; a new folder changes the text and so enables "A&pplica".
void SETUP_PP::Command1_Click(int index)
{
    for (const FolderPicker& p : kFolderPickers) {
        if (p.button != index)
            continue;
        QLineEdit* field = Text1[p.field];
        const QString folder = common::BrwFld(this, field->text(), QString::fromLatin1(p.title));
        if (!folder.isEmpty())
            field->setText(folder);
    }
}

// Enables "A&pplica" however the dialog was closed, even with "&Esci".
void SETUP_PP::showConfiguration(QDialog& dialog)
{
    ui::ShowModal(&dialog);
    enableApply();
}

void SETUP_PP::Command3_Click()
{
    // The type is read from the record, not from the options; that works because Option4_Click()
    // stores a choice as soon as it is made. For a value other than 0 or 1 no dialog opens.
    if (setup().TipoStampanteTracciabilita == 0) {
        SETUPPW72 dialog(this);
        showConfiguration(dialog);
    } else if (setup().TipoStampanteTracciabilita == 1) {
        SETUPPRT dialog(this);
        showConfiguration(dialog);
    } else {
        enableApply();
    }
}

void SETUP_PP::Command4_Click()
{
    SETUPSCN dialog(this);
    showConfiguration(dialog);
}

void SETUP_PP::Command5_Click()
{
    // Takes the state on screen. If the user has just picked "Scanner cumulativo", index 3, the
    // dialog opens with the downgrade fixed at "2 - Non gestito" although nothing has been saved
    // yet.
    SETUPBCODE dialog(Check3->isChecked(), SelezTrace->currentIndex(), this);
    showConfiguration(dialog);
}

void SETUP_PP::Command6_Click()
{
    SETUP_Tova dialog(QStringLiteral("1"), this);
    showConfiguration(dialog);
}

void SETUP_PP::Command7_Click()
{
    SETUP_Tova dialog(QStringLiteral("2"), this);
    showConfiguration(dialog);
}

// Returns true only if the rules accept the input. It also changes the window: folder fields are
// trimmed and lose the red of an earlier attempt, and refused fields turn red. The record is not
// touched.
bool SETUP_PP::CheckData()
{
    const auto normal = [](QLineEdit* field) {
        field->setText(field->text().trimmed());
        field->setPalette(QPalette());
    };
    const auto refused = [](QLineEdit* field) {
        QPalette red = field->palette();
        red.setColor(QPalette::Base, Qt::red);
        field->setPalette(red);
        field->setFocus();
    };
    try {
        // A line break would add keys of its own to TALVERO.INI: refused before anything is written.
        if (QLineEdit* field = bindings_.fieldWithLineBreak()) {
            refused(field);
            ui::MsgBox(QStringLiteral("Il campo \"%1\" non può contenere ritorni a capo.").arg(FieldCaption(*field)),
                       ui::mb::OKOnly | ui::mb::Exclamation, QStringLiteral("Errore"));
            return false;
        }
        SetupCheckInput input;
        normal(Text1[11]);
        normal(Text1[12]);
        input.workFolder = Text1[11]->text();
        input.reportFolder = Text1[12]->text();
        // Folders are added in the order of kCheckedDriverFields, so a position in the result
        // leads back through the same table to its text field.
        for (int index : kCheckedDriverFields) {
            normal(Text1[index]);
            input.driverFolders.push_back(Text1[index]->text());
        }
        input.maxShortcode = Text1[43]->text();

        const SetupCheckResult result = checkSetupData(input);
        if (result.accepted)
            return true;
        // Each call to refused() moves the focus. The clashing folders are marked first, so that
        // the field named by the result, marked after them, ends up with the cursor.
        for (int clash : result.clashes)
            refused(Text1[kCheckedDriverFields[clash]]);
        switch (result.field) {
        case CheckedField::WorkFolder: refused(Text1[11]); break;
        case CheckedField::ReportFolder: refused(Text1[12]); break;
        case CheckedField::DriverFolder:
            // A negative driver means no single folder is named; the test keeps it from being used
            // as an index.
            if (result.driver >= 0)
                refused(Text1[kCheckedDriverFields[result.driver]]);
            break;
        case CheckedField::MaxShortcode: refused(Text1[43]); break;
        case CheckedField::None: break;
        }
        ui::MsgBox(result.message, ui::mb::OKOnly | ui::mb::Exclamation, QStringLiteral("Errore"));
        return false;
    } catch (const basic::BasicError& error) {
        // A BasicError is passed on whole; the handler below covers other standard exceptions,
        // which bring only a text and are shown under the ApplicationDefined number.
        common::Show(common::ErrorBoxForm::ProcedureError(), QStringLiteral("CheckData"), error);
    } catch (const std::exception& error) {
        common::Show(common::ErrorBoxForm::ProcedureError(), QStringLiteral("CheckData"), basic::err::ApplicationDefined,
                                   QString::fromLocal8Bit(error.what()));
    }
    return false;  // after an unexpected failure the dialog stays open; nothing is copied or saved
}

// If the check fails, the window stays open and nothing is stored. Otherwise store() must come
// before SaveSetup(), which is handed no values. With close false the window stays, and "A&pplica"
// is disabled until the next change.
void SETUP_PP::apply(bool close)
{
    if (!CheckData())
        return;
    bindings_.store();
    SaveSetup();
    // After the save: a converter too old switches Norva off for this run only.
    CheckW6ToNorvaVersion();
    UpdateTraceMenu();
    TestChangeTrace();
    if (close)
        done(QDialog::Accepted);
    else
        Command2[2]->setEnabled(false);
}

void SETUP_PP::Command2_Click(int index)
{
    switch (index) {
    case 0: apply(true); break;
    case 2: apply(false); break;
    case 1:
        // The trace check runs on this way out too, but nothing is stored or saved. What a smaller
        // dialog such as SETUPBCODE saved with its own "&Accetta" stays saved.
        TestChangeTrace();
        done(QDialog::Rejected);
        break;
    default: break;
    }
}

// Ends in done() by way of "&Esci", so the trace check is not skipped on Esc or when the window is
// closed from its title bar.
void SETUP_PP::reject() { Command2_Click(1); }

void InstallSettingsWindowOpener()
{
    // Each opening creates a new window, so its constructor loads the settings afresh. The window
    // lives on the stack, which works because ShowModal() returns only after it has been closed.
    common::InstallWindowOpener(QStringLiteral("SETUP_PP"), [](QWidget* owner) {
        SETUP_PP window(owner);
        ui::ShowModal(&window);
    });
}

}  // namespace talvero::settings
