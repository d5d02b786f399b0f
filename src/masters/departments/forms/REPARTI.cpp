/*
 * Extends a MasterWindow with the controls a department needs beyond the plain fields, and joins
 * them to the window's TableController through hooks. Open makes the window first and then this
 * object, whose constructor builds the controls, sets the hooks and clears once. After that the
 * controller drives the record: clearing empties the controls, loaded fills them from the
 * recordset, row adds their values to the row written, and saved sets the buttons after an insert.
 * FocusField ties the side list to the field that filled it, and the SubWindows table ties each
 * extra button to the dialog it opens.
 */
#include "masters/departments/forms/REPARTI.h"

#include "common/ErrorBox.h"
#include "common/forms/Controls.h"
#include "common/forms/ListFillers.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/lookups/DescriptionLookups.h"
#include "masters/departments/Departments.h"
#include "masters/departments/Tares.h"
#include "masters/departments/forms/COPIAREPART.h"
#include "masters/departments/forms/EAN.h"
#include "masters/departments/forms/ETIMAC.h"
#include "masters/departments/forms/ETINOR.h"
#include "masters/departments/forms/TARE.h"
#include "masters/frame/forms/TableWindowKit.h"
#include "masters/texts/forms/LabelLayoutWindow.h"
#include "masters/tracetables/forms/DTRC.h"
#include "masters/tracetables/forms/SHCOLREP.h"
#include "masters/tracetables/forms/TXTDIR.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"
#include "state/CurrentUser.h"

#include <QCheckBox>
#include <QTextDocument>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <iterator>
#include <memory>

namespace talvero::masters::departments {

using common::ArrayName;
using common::PlaceTwips;

namespace {

// Takes the department only to fit the signature of SubWindow::open; the window is opened without
// it.
QDialog* OpenLotShortCodes(const DepartmentShown&, QWidget* parent) { return new tracetables::DTRC(parent); }

QDialog* OpenDirectTexts(const DepartmentShown& shown, QWidget* parent)
{
    return new tracetables::TXTDIR(shown.code, shown.description, parent);
}

QDialog* OpenShortCodes(const DepartmentShown& shown, QWidget* parent)
{
    return new tracetables::SHCOLREP(shown.code, shown.description, parent);
}

QDialog* OpenTares(const DepartmentShown& shown, QWidget* parent)
{
    return NewTARE(shown.code, shown.description, parent);
}

QDialog* OpenLayouts(const DepartmentShown& shown, QWidget* parent)
{
    return NewEAN(shown.code, shown.description, parent);
}

// Hands on mainDescription, the text of Label2(0), where the other openers that pass a description
// use the department's own.
QDialog* OpenLabels(const DepartmentShown& shown, QWidget* parent)
{
    return texts::NewETIREP(shown.code, shown.mainDescription, parent);
}

// Shared by three entries of SubWindows, the same three that ask for the list to be filled again
// after closing.
QDialog* OpenCopy(const DepartmentShown& shown, QWidget* parent) { return NewCOPIAREPART(shown.code, parent); }

QDialog* OpenBeef(const DepartmentShown& shown, QWidget* parent)
{
    return NewETINOR(shown.code, shown.description, parent);
}

QDialog* OpenMincedBeef(const DepartmentShown& shown, QWidget* parent)
{
    return NewETIMAC(shown.code, shown.description, parent);
}

// The first number of a field is its index in Msk1, used by field() and changed(), so the jump
// from 3 to 7 must stay. Field 7 lies at 1560, where the constructor also puts Text1; this works
// because the constructor hides field 7 and its caption.
const masters::MasterLayout& Layout()
{
    static const masters::MasterLayout layout{.width = 10260,
                                              .height = 7200,
                                              .captions = {{0, "Codice", 120, 150},
                                                           {1, "Descrizione", 120, 510},
                                                           {2, "Reparto principale", 120, 870},
                                                           {3, "Codice EAN scontrino", 120, 1230},
                                                           {7, "Tipo bilancia", 120, 1590}},
                                              .fields = {{0, {2040, 120, 600, 285}, "####"},
                                                         {1, {2040, 480, 3240, 285}, "&&&&&&&&&&&&&&&&&&&&"},
                                                         {2, {2040, 840, 600, 285}, "####"},
                                                         {3, {2040, 1200, 600, 285}, "##"},
                                                         {7, {2040, 1560, 900, 285}, "&&&&&&"}},
                                              .list = {120, 3960, 9960, 2460},
                                              .buttonsTop = 6510,
                                              .transmitLast = true};
    return layout;
}

}  // namespace

// By button: "&Tare", "Co&dici EAN", "Da&ti etichette", the copy of the hidden frame
// "Tracciabilità", "Non macinato", "Macinato", "Dati", the copy of the other hidden frame,
// the copy offered, "Testi diretti", "Codici &brevi".
const SubWindow SubWindows[11] = {
    {OpenTares, false}, {OpenLayouts, false},    {OpenLabels, false}, {OpenCopy, true},
    {OpenBeef, false},  {OpenMincedBeef, false}, {OpenLotShortCodes, false}, {OpenCopy, true},
    {OpenCopy, true},   {OpenDirectTexts, false}, {OpenShortCodes, false},
};

// The result is a child of the window it wraps and is deleted with it; callers reach the window
// itself through form.
REPARTI* REPARTI::Open(QWidget* parent)
{
    auto* window = new masters::MasterWindow("REPARTI", talvero::departments::DepartmentsTable(), Layout(), parent);
    return new REPARTI(window);
}

// All controls are made before the hooks are set and clearing() is called, since these use Text1,
// Check1, Frame1 and the option buttons without a null check.
REPARTI::REPARTI(masters::MasterWindow* window) : QObject(window), form(window), controller_(window->controller())
{
    setObjectName(QStringLiteral("REPARTI_parts"));
    // The scale type is carried with the row but never shown.
    form->Msk1.at(7)->hide();
    form->Label1.at(7)->hide();
    // Labels 0 and 1 land at 840 and 1200, beside fields 2 and 3, and label 3 at 1560 beside the
    // hidden field 7. Label2[2] is never made and stays null, which is why clearing() checks each
    // label.
    for (int i : {0, 1, 3}) {
        Label2[i] =
            masters::BorderedLabel(form, ArrayName("Label2", i), 2760, i == 3 ? 1560 : 840 + i * 360, 2520, 285);
    }
    Label2[3]->hide();

    masters::PlacedLabel(form, QStringLiteral("Label1_4"), QStringLiteral("Riga pubblicitaria"), 120, 1590);
    Text1 = masters::TextBox(form, QStringLiteral("Text1"), 2040, 1560, 3240, 600, 100);
    Text1->installEventFilter(this);

    // Edits of the fields outside Msk1 count as changes too, so leaving asks before they are lost.
    connect(Text1->document(), &QTextDocument::modificationChanged, this, [this](bool modified) {
        // The signal comes when the modified state flips, not at each keystroke, and only the turn
        // to modified is an edit.
        if (modified)
            edited();
    });

    const char* answers[2] = {"SI", "NO"};
    Frame3 = new QGroupBox(QStringLiteral("Preconfezionamento"), form);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    PlaceTwips(*Frame3, 120, 2280, 1680, 600);
    Frame4 = new QGroupBox(QStringLiteral("Tracciabilità"), form);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    PlaceTwips(*Frame4, 1920, 2280, 1680, 600);
    for (int i = 0; i < 2; ++i) {
        Option1[i] = common::NamedOption(Frame3, ArrayName("Option1", i), QString::fromLatin1(answers[i]));
        PlaceTwips(*Option1[i], 120 + i * 780, 270, 720, 255);
        // Runs for either button and reads only SI, so PreconValue is 0 both for NO and while
        // neither is chosen.
        connect(Option1[i], &QRadioButton::toggled, this, [this] { PreconValue = Option1[0]->isChecked() ? 1 : 0; });
        Option2[i] = common::NamedOption(Frame4, ArrayName("Option2", i), QString::fromLatin1(answers[i]));
        PlaceTwips(*Option2[i], 120 + i * 780, 270, 720, 255);
        // Frame2 is still null here and is made in buildSubWindowButtons(), so no option of this
        // pair may be toggled before that call.
        connect(Option2[i], &QRadioButton::toggled, this, [this] { Frame2->setEnabled(Option2[0]->isChecked()); });
    }
    Check1 = common::NamedCheck(form, QStringLiteral("Check1"), QStringLiteral("Reparto di carico"));
    PlaceTwips(*Check1, 3720, 2520, 1740, 285);
    connect(Check1, &QCheckBox::toggled, this, [this](bool ticked) { CaricoValue = ticked ? 1 : 0; });
    // clicked comes from the user alone, whereas toggled also comes from setChecked. Loading a
    // record therefore updates PreconValue and CaricoValue through toggled without marking the
    // record as changed.
    for (QAbstractButton* button :
         std::initializer_list<QAbstractButton*>{Option1[0], Option1[1], Option2[0], Option2[1], Check1})
        connect(button, &QAbstractButton::clicked, this, [this] { edited(); });

    ListView2 = new common::ListView(form);
    ListView2->setObjectName(QStringLiteral("ListView2"));
    PlaceTwips(*ListView2, 5520, 120, 4560, 3720);
    connect(ListView2, &common::ListView::ItemClick, this, [this](QTreeWidgetItem* item) {
        if (item)
            ListView2_Click(item->text(0));
    });

    // Must come before clearing() below, which disables Frame1 and Frame2.
    buildSubWindowButtons();
    // The fields in the order they stand, then the lists.
    QWidget* order[] = {form->Msk1.at(3), Text1,      Option1[0], Option1[1],
                        Option2[0],       Option2[1], Check1,     form->ListView1};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    for (int index : {0, 1, 2, 3, 7})
        connect(form->Msk1.at(index), &common::MaskEdBox::GotFocus, this, [this, index] { fieldGotFocus(index); });
    // Fields 2 and 3 are the ones changed() looks up; leaving either refreshes its description, in
    // addition to the calls made through the changed hook.
    for (int index : {2, 3})
        connect(form->Msk1.at(index), &common::MaskEdBox::LostFocus, this, [this, index] { changed(index); });
    // Command2 may hold null entries. The filter empties the side list once a button takes the
    // focus, as its choices belong to a field.
    for (QPushButton* button : form->Command2)
        if (button)
            button->installEventFilter(this);

    masters::MasterHooks& hooks = controller_.hooks;
    hooks.clearing = [this](masters::TableController&) { clearing(); };
    hooks.changed = [this](masters::TableController&, int index) { changed(index); };
    hooks.loaded = [this](masters::TableController&, const db::Recordset& rs) { loaded(rs); };
    hooks.row = [this](const masters::TableController&, db::SqlRow& r) { row(r); };
    // Reached with no code after a new department was saved.
    hooks.mayDelete = [](masters::TableController& c) {
        if (!c.keyText().trimmed().isEmpty())
            return true;
        c.notice(c.spec().messages.missingKey);
        return false;
    };
    // A main department or a receipt layout that stands in no table is not stored.
    hooks.saving = [](masters::TableController& c) {
        // The answer is empty when both references exist; otherwise it goes into the notice, and
        // false holds back the save.
        const QString missing = talvero::departments::MissingReference(c.keyText(), c.field(2), c.field(3));
        if (missing.isEmpty())
            return true;
        c.notice(talvero::departments::MissingReferenceMessage(missing));
        return false;
    };
    hooks.deleting = [](masters::TableController& c) {
        return talvero::departments::ConfirmDepartmentDelete(c.keyText());
    };
    // A department stored as deleted and saved again takes its tares back with it.
    hooks.alsoSaved = [](masters::TableController& c, bool exists) {
        if (exists)
            talvero::departments::BringBackDepartmentTares(c.keyText());
    };
    // Counterpart of alsoSaved: the tares are marked, not removed, so that a later save of the
    // same department can bring them back.
    hooks.alsoDeleted = [](masters::TableController& c) {
        talvero::departments::MarkDepartmentTaresDeleted(c.keyText());
    };
    hooks.saved = [this](masters::TableController&, bool inserted) { saved(inserted); };

    // Opening: the frame cleared and listed before these parts were there.
    clearing();
    // At level 1, for example, the user cannot change the traceability choice, but loaded() still
    // sets it, since setChecked works on a disabled button, and row() goes on writing it.
    if (settings::setup().LivelloTracciabilita < 2) {
        Frame4->setEnabled(false);
        for (QRadioButton* option : Option2)
            option->setEnabled(false);
    }
    Command3[9]->hide();
    Command3[10]->hide();
    Frame2->setEnabled(Option2[0]->isChecked());
    // Comes after the controls are built and cleared, so that none of this setup counts as a
    // change by the user.
    controller_.setDataChanged(false);
    Frame2->hide();
    Frame5->hide();
}

// The number in Command3 is also the row of SubWindows and of captions, so the three must keep the
// same order; the lists in frames decide only the place on screen. The three frames share one
// rectangle, and Frame1 alone shows because the constructor hides the other two.
void REPARTI::buildSubWindowButtons()
{
    const char* captions[11] = {"&Tare",        "Co&dici EAN", "Da&ti etichette", "Co&pia reparto", "Non macinato",
                                "Macinato",     "Dati",        "Co&pia reparto",  "Co&pia reparto", "Testi diretti",
                                "Codici &brevi"};
    Frame1 = new QGroupBox(form);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    PlaceTwips(*Frame1, 120, 3000, 5160, 840);
    Frame2 = new QGroupBox(QStringLiteral("Tracciabilità"), form);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    PlaceTwips(*Frame2, 120, 3000, 5160, 840);
    Frame5 = new QGroupBox(QStringLiteral("Tracciabilità"), form);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    PlaceTwips(*Frame5, 120, 3000, 5160, 840);
    // The buttons of each frame from left to right.
    const std::pair<QGroupBox*, std::vector<int>> frames[3] = {
        {Frame1, {0, 1, 2, 8, 9, 10}}, {Frame2, {3, 4, 5}}, {Frame5, {7, 6}}};
    for (const auto& [frame, indexes] : frames) {
        // Restarts for each frame. In Frame1 buttons 0, 1, 2 and 8 take slots 0 to 3, at 90, 1350,
        // 2610 and 3870. Buttons 9 and 10 get slots 4 and 5, which the remainder by 4 puts back at
        // 90 and 1350, on top of the first two; they can lie there because they are hidden.
        int slot = 0;
        for (const int i : indexes) {
            Command3[i] = common::NamedButton(frame, ArrayName("Command3", i), QString::fromUtf8(captions[i]));
            // The two hidden buttons of Frame1 take no place of the offered ones.
            PlaceTwips(*Command3[i], 90 + (slot++ % 4) * 1260, 180, 1200, 540);
            connect(Command3[i], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
        }
    }
}

QString REPARTI::field(int index) const { return form->fieldText(index); }

// Frame1 goes off here and comes back only in loaded() or after an insert, so the sub-windows are
// not offered for an empty mask.
void REPARTI::clearing()
{
    for (QLabel* label : Label2)
        if (label)
            label->clear();
    // The checked radio button of an exclusive group does not go off with a plain
    // setChecked(false), hence the helper; afterwards neither SI nor NO is chosen.
    for (QRadioButton* option : Option1)
        common::TurnOff(*option);
    for (QRadioButton* option : Option2)
        common::TurnOff(*option);
    Frame1->setEnabled(false);
    Text1->clear();
    PreconValue = 0;
    CaricoValue = 0;
    Check1->setChecked(false);
    Frame2->setEnabled(false);
}

// Reacts to the main department (2) and the barcode layout (3) and ignores other indexes. Each
// label is emptied before the lookup, so if the lookup throws, the description of the former code
// does not stay beside the new one. The layout is looked up with the department code as well, so
// field 0 must already hold it.
void REPARTI::changed(int index)
{
    if (index == 2) {
        Label2[0]->clear();
        Label2[0]->setText(lookups::GetDesRep(field(2), 0));
    } else if (index == 3) {
        Label2[1]->clear();
        Label2[1]->setText(lookups::GetDesEan(field(0), field(3)));
    }
}

// Called from loaded(), after field 7 has its value; with an empty type Label2(3) stays as it was.
void REPARTI::scaleTypeLookup()
{
    if (field(7).trimmed().isEmpty())
        return;
    Label2[3]->setText(talvero::departments::ScaleTypeDescription(field(7)));
    // An unknown type is saved back empty, its description stays.
    if (Label2[3]->text().trimmed() == talvero::departments::kNoScaleType)
        form->Msk1.at(7)->setText(QString());
}

// Relies on the code fields being filled already, since the scale type is read from field 7 and
// not from the recordset. A null in DSRPRI, DESEAN, DESSCO1 or PRECON leaves its control as it
// stands, while a null in CARICO or TRACC counts as no.
void REPARTI::loaded(const db::Recordset& rs)
{
    // The stored descriptions stand over the ones the codes just looked up.
    const char* stored[2] = {"DSRPRI", "DESEAN"};
    for (int i = 0; i < 2; ++i)
        if (const basic::Variant value = rs.field(QString::fromLatin1(stored[i])); !value.isNull())
            Label2[i]->setText(value.toString());
    if (const basic::Variant line = rs.field(QStringLiteral("DESSCO1")); !line.isNull())
        masters::SetBoxText(*Text1, line.toString());
    // "1" chooses SI and any other stored value NO; a null chooses neither.
    if (const basic::Variant precon = rs.field(QStringLiteral("PRECON")); !precon.isNull())
        Option1[precon.toString().trimmed() == QLatin1String("1") ? 0 : 1]->setChecked(true);
    const basic::Variant carico = rs.field(QStringLiteral("CARICO"));
    Check1->setChecked(!carico.isNull() && carico.toString().trimmed() == QLatin1String("1"));
    scaleTypeLookup();
    const basic::Variant tracc = rs.field(QStringLiteral("TRACC"));
    const QString traced = tracc.isNull() ? QString() : tracc.toString().trimmed();
    // Anything but null, blank or "0" counts as SI, so the -1 that row() writes comes back as SI,
    // and so would a 1.
    Option2[!traced.isEmpty() && traced != QLatin1String("0") ? 0 : 1]->setChecked(true);
    Frame1->setEnabled(true);
}

// The descriptions are stored beside their codes, and loaded() prefers these copies to a fresh
// lookup. SI is written as 1 in PRECON but as -1 in TRACC. With neither option chosen both become
// 0, so such a department shows NO twice when it is loaded again.
void REPARTI::row(db::SqlRow& row) const
{
    row.text(QStringLiteral("DSRPRI"), Label2[0]->text(), 20)
        .text(QStringLiteral("DESEAN"), Label2[1]->text(), 13)
        .text(QStringLiteral("DESSCO1"), masters::BoxText(*Text1), 100)
        .number(QStringLiteral("PRECON"), qint64(PreconValue))
        .text(QStringLiteral("DESTIP"), Label2[3]->text(), 60)
        .number(QStringLiteral("CARICO"), qint64(CaricoValue))
        .number(QStringLiteral("TRACC"), qint64(Option2[0]->isChecked() ? -1 : 0));
}

// Since the buttons are on while the key is empty, the mayDelete hook and Command3_Click each test
// for a code before they act.
void REPARTI::saved(bool inserted)
{
    if (!inserted)
        return;
    // After an insert the fields are empty while delete and the sub-window buttons stay on.
    form->setSaveCaption(QStringLiteral("&Modifica"));
    form->setDeleteEnabled(true);
    form->Command2[2]->setEnabled(true);
    Frame1->setEnabled(true);
}

void REPARTI::emptySideList()
{
    ListView2->clearItems();
    ListView2->clearColumns();
}

// FocusField has to be remembered because a click in the side list may move the focus away from
// the field it is meant for. The list is emptied first, so fields 1 and 7, which have no choices,
// show none. The barcode layouts listed are those for the department in field 0.
void REPARTI::fieldGotFocus(int index)
{
    FocusField = index;
    emptySideList();
    if (index == 0 || index == 2)
        common::CaricaListaReparti(*ListView2, QString());
    else if (index == 3)
        common::CaricaListaCodiciEan(*ListView2, field(0));
}

// When Text1 or a button has taken the focus, FocusField keeps its old value, but the list is
// empty by then and offers nothing to click.
void REPARTI::ListView2_Click(const QString& code)
{
    const auto target = form->Msk1.find(FocusField);
    if (code.isEmpty() || target == form->Msk1.end())
        return;
    target->second->setText(code);
    // A department code picked from the list is handled as if the user had typed it and left the
    // key field.
    if (FocusField == 0)
        controller_.keyLeft();
}

// Without a department code there is no record to lose, so the change is not marked.
void REPARTI::edited()
{
    if (!field(0).trimmed().isEmpty())
        controller_.setDataChanged(true);
}

// Watches Text1 and the buttons of Command2. The base class answers false, so the focus event
// still reaches its widget.
bool REPARTI::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        emptySideList();  // the advertising line or a button took the focus
    return QObject::eventFilter(watched, event);
}

void REPARTI::Command3_Click(int index)
{
    ui::HourglassScope hourglass;
    // A code typed over the one shown and not left yet (an accelerator clicks the button while
    // the key field keeps the focus) opens nothing of a department outside the user's.
    if (index < 0 || index >= 11 || field(0).trimmed().isEmpty() || !settings::userDepartments().allows(field(0)))
        return;
    const SubWindow& sub = SubWindows[index];
    try {
        if (sub.open) {
            // The dialog has form as its parent, yet the pointer deletes it at the end of this
            // block; Qt then takes it off the parent's children, so it is not deleted twice and
            // closed dialogs do not pile up until the window goes.
            std::unique_ptr<QDialog> window(sub.open({field(0), field(1), Label2[0]->text()}, form));
            ui::ShowModal(window.get());
        }
        // Set for the copy windows, so the list is read again after a copy. ClearMask also takes
        // away the department that was shown, even when the dialog was closed without copying.
        if (sub.listAgain) {
            controller_.ClearMask();
            controller_.ShowData();
        }
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::ProcedureErrorBlank(), QStringLiteral("Command3_Click"), e);
    }
}

}  // namespace talvero::masters::departments
