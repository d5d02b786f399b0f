/*
 * Edits the initial and final receipt texts of one department. A new code in Msk1 runs
 * departmentChanged, which empties both boxes and, for a visible department, has DesRep load the
 * stored texts and set the buttons to match. The marker buttons work on target_, the text box that
 * last had the focus. Saving and deleting both read the code from Msk1 and then empty the window,
 * so that read has to come first.
 */
#include "masters/texts/forms/TESTISCO.h"

#include "common/ErrorBox.h"
#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/ListFillers.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/lookups/DescriptionLookups.h"
#include "masters/texts/ReceiptTexts.h"
#include "masters/texts/TextSends.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace talvero::texts {

namespace {

const QString kService = QStringLiteral("Messaggio di Servizio");

QLabel* heading(QWidget* parent, const QString& name, const QString& caption, int top)
{
    QLabel* label = masters::PlacedLabel(parent, name, caption, 45, top);
    QFont font = label->font();
    font.setPointSize(12);
    font.setBold(true);
    label->setFont(font);
    // The label does not grow with its font by itself; without this the larger bold caption could
    // be cut off.
    label->adjustSize();
    return label;
}

}  // namespace

TESTISCO::TESTISCO(QWidget* parent) : QDialog(parent, common::NoControlBoxFlags)
{
    masters::SetUpTableWindow(*this, "TESTISCO", QStringLiteral("Tabella testi scontrino"), 9270, 5475);
    Msk1 = common::DigitField(this, common::ArrayName("Msk1", 0), 4);
    common::PlaceTwips(*Msk1, 810, 45, 480, 285);
    masters::PlacedLabel(this, QStringLiteral("Label1_0"), QStringLiteral("Reparto"), 45, 90);
    Label1 = masters::BorderedLabel(this, QStringLiteral("Label1_1"), 1305, 45, 5415, 285);
    auto* frame = new QGroupBox(QStringLiteral("Caratteri speciali"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    common::PlaceTwips(*frame, 0, 360, 6720, 1005);
    Command1[0] = common::NamedButton(frame, common::ArrayName("Command1", 0), QStringLiteral("Ritorno a capo"));
    Command1[1] = common::NamedButton(frame, common::ArrayName("Command1", 1), QStringLiteral("Carattere speciale"));
    common::PlaceTwips(*Command1[0], 45, 360, 1320, 465);
    common::PlaceTwips(*Command1[1], 1395, 360, 1545, 465);
    for (int i = 0; i < 2; ++i) {
        // The window's own font is set on the frame's children so that they do not depend on the
        // bold of the frame title.
        Command1[i]->setFont(font());
        // A mouse click does not take the focus, so the cursor stays in the text box while a
        // marker is added.
        Command1[i]->setFocusPolicy(Qt::TabFocus);
        // In a dialog, Enter can press an auto-default button; switching that off keeps Enter in a
        // field from adding a marker.
        Command1[i]->setAutoDefault(false);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    Combo1 = new QComboBox(frame);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setFont(font());
    common::PlaceTwips(*Combo1, 3015, 450, 3525, 330);
    Combo1->installEventFilter(this);
    heading(this, QStringLiteral("Label1_2"), QStringLiteral("TESTO INIZIALE"), 1440);
    heading(this, QStringLiteral("Label1_3"), QStringLiteral("TESTO FINALE"), 2790);
    Text1 = masters::TextBox(this, QStringLiteral("Text1"), 0, 1800, 6720, 915, kReceiptTextWidth);
    Text2 = masters::TextBox(this, QStringLiteral("Text2"), 0, 3150, 6720, 915, kReceiptTextWidth);
    connect(Text1, &QPlainTextEdit::textChanged, this, [this] { textChanged(); });
    ListView1 = new common::ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    common::PlaceTwips(*ListView1, 6750, 0, 2535, 4695);
    common::MakeButtonRow(this, Command2, "Command2",
                          {"&Inserisci", "&Cancella", "&Stampa", "&Esci", "A&nnulla", "&Trasmetti"},
                          [this](int i) { Command2_Click(i); });
    const int lefts[6] = {0, 1344, 2688, 6720, 4032, 5376};
    for (int i = 0; i < 6; ++i)
        masters::PlaceButton(*Command2[i], lefts[i], 4830);
    connect(Msk1, &common::MaskEdBox::GotFocus, this, [this] {
        ListView1->clearItems();
        ListView1->clearColumns();
        common::CaricaListaReparti(*ListView1, QString());
    });
    connect(Msk1, &common::MaskEdBox::Change, this, [this] { departmentChanged(); });
    connect(ListView1, &common::ListView::ItemClick, this, [this] {
        const QString code = masters::SelectedCode(*ListView1);
        if (!code.isEmpty())
            Msk1->setText(code);
    });
    // The text that last had the focus takes the markers.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Focus on another widget leaves target_ unchanged, so it outlasts a visit to Combo1. It
        // is null until one of the two boxes has had the focus.
        if (now == Text1 || now == Text2)
            target_ = static_cast<QPlainTextEdit*>(now);
    });
    setTabOrder(Msk1, Text1);
    setTabOrder(Text1, Text2);
    ClearMask();
    dataChanged_ = false;
    common::CenterOnOwnerOrScreen(*this, parent);
}

// Watches Combo1 for keys that carry visible text. Pressing "a" beeps and is swallowed, which also
// stops the combo's search by typed letter. Arrow keys carry no text, and Enter, Tab and Space
// trim to nothing, so these pass and the list can still be used from the keyboard.
bool TESTISCO::eventFilter(QObject* watched, QEvent* event)
{
    // The list takes no typed characters: an entry is picked from the drop-down only.
    if (watched == Combo1 && event->type() == QEvent::KeyPress
        && !static_cast<QKeyEvent*>(event)->text().trimmed().isEmpty()) {
        ui::Beep();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TESTISCO::ClearMask()
{
    Label1->clear();
    Text1->clear();
    Text2->clear();
    Command2[0]->setText(QStringLiteral("&Inserisci"));
    // Has to come after the boxes are cleared. With "A" and "B" in them, clearing Text1 runs
    // textChanged while Text2 still holds "B", and that enables the button again.
    Command2[0]->setEnabled(false);
    Command2[1]->setEnabled(false);
    Combo1->clear();
    Combo1->addItems(SpecialCharacters());
    // A combo box selects its first entry when filled from empty; -1 takes that selection away.
    Combo1->setCurrentIndex(-1);
}

void TESTISCO::departmentChanged()
{
    const QString code = Msk1->Text();
    // Choosing a department is what marks the window as changed; an empty code, as after
    // emptyWindow, does not set the flag.
    if (!code.isEmpty())
        dataChanged_ = true;
    Text1->clear();
    Text2->clear();
    Label1->setText(ReceiptDepartmentVisible(code) ? lookups::GetDesRep(code, 0) : QString());
    // Val gives 0 for an empty code, so "" and "0" stop here with empty boxes, while "0012" gives
    // 12 and is looked up if the department is visible.
    if (basic::Val(code) > 0 && ReceiptDepartmentVisible(code))
        DesRep();
}

// Fills the boxes from the stored texts of the code in Msk1. The buttons are set last because
// filling Text1 runs textChanged, which also switches the save button; here the stored record
// decides. With nothing stored, the button reads Inserisci and stays off until text is typed in
// Text1. Both captions lead to the same save.
void TESTISCO::DesRep()
{
    const std::optional<ReceiptTexts> stored = LoadReceiptTexts(Msk1->Text());
    if (stored) {
        masters::SetBoxText(*Text1, stored->header);
        masters::SetBoxText(*Text2, stored->footer);
    }
    Command2[0]->setText(stored ? QStringLiteral("&Modifica") : QStringLiteral("&Inserisci"));
    Command2[0]->setEnabled(stored.has_value());
    Command2[1]->setEnabled(stored.has_value());
}

void TESTISCO::textChanged()
{
    // The two texts are judged together, so one of them may be blank; spaces and line breaks alone
    // do not count.
    Command2[0]->setEnabled(!(masters::BoxText(*Text1) + masters::BoxText(*Text2)).trimmed().isEmpty());
}

void TESTISCO::Command1_Click(int index)
{
    if (!target_)
        return;
    ui::HourglassScope hourglass;
    // Ritorno a capo passes -1. The combo's index is also -1 while no entry is picked, so
    // Carattere speciale then adds the same marker.
    const std::optional<QChar> marker =
        index == 0 ? SpecialMarker(-1) : SpecialMarker(Combo1->currentIndex());
    // Without a marker the error box is shown and the text stays as it was.
    if (!marker) {
        common::Show(common::ErrorBoxForm::ProcedureError(), QStringLiteral("Commnad1_Click"), 5,
                                   QStringLiteral("Chiamata di routine o argomento non validi"));
        return;
    }
    masters::SetBoxText(*target_, AppendMarker(masters::BoxText(*target_), *marker));
}

void TESTISCO::emptyWindow()
{
    Msk1->clear();
    ClearMask();
}

void TESTISCO::save()
{
    ui::HourglassScope hourglass;
    const QString code = Msk1->Text();
    // A blank code or a department that is not visible stops the save, and the window keeps its
    // texts and its changed flag.
    if (code.trimmed().isEmpty() || !ReceiptDepartmentVisible(code)) {
        ui::MsgBox(QStringLiteral("Digitare il codice del reparto."), ui::mb::OKOnly | ui::mb::Exclamation, kService);
        return;
    }
    SaveReceiptTexts(code, {masters::BoxText(*Text1), masters::BoxText(*Text2)});
    // The texts have been handed over by now; emptying the window earlier would store blank ones.
    emptyWindow();
    dataChanged_ = false;
}

void TESTISCO::Command2_Click(int index)
{
    switch (index) {
    case 0: save(); break;
    case 1:
        if (ui::MsgBox(QStringLiteral("Confermare la cancellazione dei testi per gli scontrini per il reparto ?"),
                       ui::mb::YesNo | ui::mb::Question, kService)
            == ui::mb::Yes)
            DeleteReceiptTexts(Msk1->Text());
        emptyWindow();
        dataChanged_ = false;
        break;
    case 2:
        masters::PrintThrough(onPrint, QStringLiteral("Tabella testo scontrini per reparto"), QString(),
                              settings::setup().CartellaRapporti + QStringLiteral("\\TESTOSCO.RPT"));
        break;
    case 3:
        if (dataChanged_ && masters::AskToSaveOnLeave())
            save();
        dataChanged_ = false;
        // 0 is QDialog::Rejected, so a caller using exec() gets that result whether or not the
        // texts were saved.
        done(0);
        break;
    case 4: emptyWindow(); break;
    case 5: {
        ui::HourglassScope hourglass;
        SendReceiptTexts();
        break;
    }
    default: break;
    }
}

}  // namespace talvero::texts
