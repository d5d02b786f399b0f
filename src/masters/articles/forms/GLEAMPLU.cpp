/*
 * Edits one article's colour class and its two margin thresholds, from loading the row to saving,
 * deleting or printing it. A change of the class field clears the thresholds, looks the class up
 * and decides whether they can be edited. The thresholds live in typed_ as raw text, while their
 * fields show a formatted copy when they lack the focus. filling_ marks writes that only change
 * this display, so the change handler does not take the formatted copy for input. modified_
 * collects real changes and decides whether leaving asks about saving.
 */
#include "masters/articles/forms/GLEAMPLU.h"

#include "common/ErrorBox.h"
#include "common/FormStack.h"
#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/ListFillers.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "masters/articles/MarginThresholds.h"
#include "masters/frame/TableController.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Format.h"
#include "platform/ui/Ui.h"
#include "reports/PrintReport.h"
#include "state/Setup.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvero::masters::articles {

namespace {

// Title shared by the messages for bad input, refused saves and the delete question.
const QString kServiceTitle = QStringLiteral("Messaggio di Servizio");

QLabel* framed(QWidget* parent, const QString& name, bool bold)
{
    QLabel* label = common::NamedLabel(parent, name, QString());
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// Runs one database write under the hourglass and turns a BasicError into an error box and a false
// result. Callers can then treat a failed write as a plain value; other exception types pass
// through. The procedure name is what the box reports as the place of the error.
template <typename Write>
bool Written(const char* procedure, Write write)
{
    ui::HourglassScope hourglass;
    try {
        write();
        return true;
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::ProcedureError(), QString::fromUtf8(procedure), e);
        return false;
    }
}

}  // namespace

GLEAMPLU::GLEAMPLU(const QString& department, const QString& article, const QString& departmentDescription,
                   const QString& description, QWidget* parent)
    : QDialog(parent, common::NoControlBoxFlags), department_(department), article_(article)
{
    setObjectName(QStringLiteral("GLEAMPLU"));
    common::ApplyDialogLook(*this);
    setWindowTitle(QStringLiteral("Gleam"));
    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    for (int i = 0; i < 2; ++i) {
        Label1[i] = framed(this, common::ArrayName("Label1", i), true);
        left->addWidget(Label1[i]);
    }
    auto* classRow = new QHBoxLayout;
    classRow->addWidget(common::NamedLabel(this, common::ArrayName("Label2", 0), QStringLiteral("Funzione gleam")));
    Mask1[0] = common::DigitField(this, common::ArrayName("Mask1", 0), 4);
    Mask1[0]->setMask(QStringLiteral("####"));
    classRow->addWidget(Mask1[0]);
    Label3 = framed(this, QStringLiteral("Label3"), false);
    Label3->setMinimumWidth(180);
    classRow->addWidget(Label3, 1);
    left->addLayout(classRow);

    Frame1 = new QGroupBox(QStringLiteral("Margini gleam"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    QFont bold = Frame1->font();
    bold.setBold(true);
    Frame1->setFont(bold);
    auto* grid = new QGridLayout(Frame1);
    for (int i = 1; i <= 2; ++i) {
        QLabel* caption = common::NamedLabel(Frame1, common::ArrayName("Label2", i),
                                             i == 1 ? QStringLiteral("Rosso-giallo") : QStringLiteral("Giallo-verde"));
        Mask1[i] = common::NamedMaskField(Frame1, common::ArrayName("Mask1", i));
        Mask1[i]->setMaxLength(64);
        common::FitDigits(*Mask1[i], 8);
        QLabel* percent = common::NamedLabel(Frame1, common::ArrayName("Label2", i + 2), QStringLiteral(" % "));
        // Frame1 is bold and its children inherit that, so each one gets the dialog's own font
        // back and only the group title stays bold.
        for (QWidget* w : {static_cast<QWidget*>(caption), static_cast<QWidget*>(Mask1[i]),
                           static_cast<QWidget*>(percent)})
            w->setFont(font());
        grid->addWidget(caption, i - 1, 0);
        grid->addWidget(Mask1[i], i - 1, 1);
        grid->addWidget(percent, i - 1, 2);
    }
    grid->setColumnStretch(3, 1);
    left->addWidget(Frame1);

    auto* buttons = new QHBoxLayout;
    common::MakeButtonRow(this, Command2, "Command2", {"&Inserisci", "&Esci", "C&ancella", "&Stampa"},
                          [this](int i) { Command2_Click(i); });
    // The array index fixes what a button does in Command2_Click, while this list fixes where it
    // stands: save, delete, print, leave. Reordering the row means changing this list, not the
    // indexes.
    for (int i : {0, 2, 3, 1})
        buttons->addWidget(Command2[i]);
    left->addStretch();
    left->addLayout(buttons);
    columns->addLayout(left);

    ListView1 = new common::ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setMinimumSize(230, 200);
    connect(ListView1, &common::ListView::ItemClick, this, [this] { ListView1_Click(); });
    columns->addWidget(ListView1);

    // The handlers are connected before the row is loaded, because DesRep relies on Mask1_Change
    // to look up the class it writes.
    for (int i = 0; i < 3; ++i) {
        connect(Mask1[i], &common::MaskEdBox::Change, this, [this, i] { Mask1_Change(i); });
        connect(Mask1[i], &common::MaskEdBox::GotFocus, this, [this, i] { Mask1_GotFocus(i); });
        connect(Mask1[i], &common::MaskEdBox::LostFocus, this, [this, i] { Mask1_LostFocus(i); });
    }

    // Form_Load
    ClearMask();
    Label1[0]->setText(department + QStringLiteral(" - ") + departmentDescription);
    // Line breaks in the description become "|" so that the label stays on one line.
    Label1[1]->setText(article + QStringLiteral(" - ") + QString(description).replace(QStringLiteral("\r\n"), QStringLiteral("|")));
    DesRep();
    // Loading runs through the same change handling as typing and raises the flag, so it is
    // lowered once DesRep has finished.
    modified_ = false;
    adjustSize();
    setFixedSize(sizeHint());
    common::CenterOnOwnerOrScreen(*this, parent);
}

// Sets a threshold from code: the raw text goes into typed_ first, because changed and
// showThreshold both read it from there.
void GLEAMPLU::setThreshold(int index, const QString& text)
{
    typed_[index] = text;
    changed(index);
    showThreshold(index);
}

// Shows a threshold raw while its field has the focus or the value is blank, and formatted
// otherwise. typed_ is not touched, so the value that gets saved does not depend on what the field
// displays.
void GLEAMPLU::showThreshold(int index)
{
    // Without this flag Mask1_Change would copy the formatted text back into typed_.
    filling_ = true;
    const QString& raw = typed_[index];
    Mask1[index]->setText(Mask1[index]->hasFocus() || raw.trimmed().isEmpty()
                              ? raw
                              : basic::Format(basic::Variant(raw), QStringLiteral("#.#0")));
    filling_ = false;
}

// Empties and locks the part that depends on the class. The class field itself stays, since
// changed calls this while the user is typing in it.
void GLEAMPLU::ClearMask()
{
    Label3->clear();
    Frame1->setEnabled(false);
    setThreshold(1, QString());
    setThreshold(2, QString());
}

// Loads the stored row, if there is one, and sets the caption of the save button to match.
// SaveData does not rely on that caption; it asks again whether the row exists.
void GLEAMPLU::DesRep()
{
    ui::HourglassScope hourglass;
    try {
        const std::optional<Thresholds> row = LoadThresholds(department_, article_);
        if (!row) {
            Command2[0]->setText(QStringLiteral("&Inserisci"));
            return;
        }
        // The class must be written before the thresholds: its change handler calls ClearMask,
        // which would wipe thresholds loaded earlier.
        if (row->hasClass)
            Mask1[0]->setText(row->colourClass);
        if (!row->redYellow.isEmpty())
            setThreshold(1, row->redYellow);
        if (!row->yellowGreen.isEmpty())
            setThreshold(2, row->yellowGreen);
        Command2[0]->setText(QStringLiteral("&Modifica"));
    } catch (const basic::BasicError& e) {
        // Errors that PassedOverByLookup accepts are dropped without a box; the window then opens
        // with whatever was loaded so far.
        if (!common::PassedOverByLookup(e))
            common::Show(common::ErrorBoxForm::QuietError(), QStringLiteral("DesRep"), e);
    }
}

void GLEAMPLU::Mask1_Change(int index)
{
    if (filling_)
        return;
    if (index > 0)
        typed_[index] = Mask1[index]->Text();  // typed, or written by the window through the field
    changed(index);
}

// Common follow-up to a change from the user or from setThreshold. The class is read from its
// field and the thresholds from typed_; typed_[0] is never written.
void GLEAMPLU::changed(int index)
{
    const QString text = index == 0 ? Mask1[0]->Text() : typed_[index];
    // Empty text does not count as a change, which lets ClearMask empty the thresholds without
    // raising the flag.
    if (!text.isEmpty())
        modified_ = true;
    if (index != 0)
        return;
    ui::HourglassScope hourglass;
    // Clearing comes before the lookup, so if the lookup throws, the description stays empty and
    // the thresholds stay locked instead of showing those of the previous class.
    ClearMask();
    try {
        const std::optional<ColourClass> found = FindColourClass(Mask1[0]->Text());
        Label3->setText(found ? found->description : QString());
        // A class that exists but is not enabled still shows its description, with the thresholds
        // locked.
        Frame1->setEnabled(found && found->enabled);
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::QuietError(), QStringLiteral("FindDescription"), e);
    }
}

// Remembers the field for ListView1_Click and rebuilds the list for it. The class field gets the
// list of colours; a threshold field gets an empty list and its raw text back for editing.
void GLEAMPLU::Mask1_GotFocus(int index)
{
    focused_ = index;
    ListView1->clearItems();
    ListView1->clearColumns();
    if (index == 0)
        common::CaricaListaColori(*ListView1);
    else
        showThreshold(index);
}

void GLEAMPLU::ListView1_Click()
{
    QTreeWidgetItem* item = ListView1->SelectedItem();
    // focused_ holds the last field entered, which still answers the question after the click has
    // moved the focus to the list. The write into the class field starts the usual lookup.
    if (focused_ == 0 && item)
        Mask1[0]->setText(item->text(0));
}

// Rounds a threshold when its field is left. Text that RoundedThreshold cannot use brings a
// message and stays in typed_ as it was, so the user can correct it.
void GLEAMPLU::Mask1_LostFocus(int index)
{
    if (index == 0)
        return;
    ui::HourglassScope hourglass;
    if (const std::optional<QString> rounded = RoundedThreshold(typed_[index])) {
        typed_[index] = *rounded;
        if (!rounded->isEmpty())
            modified_ = true;
    } else {
        ui::MsgBox(QStringLiteral("Errore nei dati digitati."), ui::mb::Exclamation, kServiceTitle);
    }
    filling_ = true;
    Mask1[index]->setText(typed_[index]);  // shown formatted once the focus has gone
    filling_ = false;
    // The focus is tested again here: a field that has it keeps the raw text just written, and
    // only one without it is formatted.
    if (!Mask1[index]->hasFocus())
        showThreshold(index);
}

// Validates, then inserts or updates, and returns true only when the write went through.
// Command2_Click uses that result to decide whether the window may close.
bool GLEAMPLU::SaveData()
{
    const QString refusal = ThresholdRefusal(typed_[1], typed_[2]);
    if (!refusal.isEmpty()) {
        ui::MsgBox(refusal, ui::mb::Exclamation, kServiceTitle);
        return false;
    }
    // The thresholds come from typed_ because the fields may hold the formatted copy.
    const Thresholds values{Mask1[0]->Text(), typed_[1], typed_[2], true};
    bool written = false;
    try {
        // The choice between insert and update is made against the database at this moment. This
        // check can throw as well, and the outer catch handles it, while errors of the writes
        // themselves end inside Written.
        if (!ThresholdRowExists(department_, article_)) {
            written = Written("SaveData", [&] { InsertThresholds(department_, article_, values); });
            if (written)
                Command2[0]->setText(QStringLiteral("&Modifica"));
        } else {
            written = Written("ModifyData", [&] { UpdateThresholds(department_, article_, values); });
        }
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::QuietError(), QStringLiteral("Command2_Click"), e);
        return false;
    }
    // A failed write keeps the flag, so "&Esci" still asks.
    if (written)
        modified_ = false;
    return written;
}

void GLEAMPLU::Command2_Click(int index)
{
    switch (index) {
    case 0: SaveData(); break;
    case 1:
        // The question appears only with pending changes. Any answer but Yes leaves without
        // saving; Yes leaves only if SaveData succeeds.
        if (modified_ && ui::MsgBox(LeaveQuestion(), ui::mb::YesNo, QStringLiteral("Conferma")) == ui::mb::Yes
            && !SaveData())
            return;  // a refused or failed save keeps the window open
        modified_ = false;
        common::PopFormStack();
        done(0);
        break;
    case 2:
        if (ui::MsgBox(QStringLiteral("Confermare la cancellazione del record ?"), ui::mb::YesNo, kServiceTitle)
            == ui::mb::Yes)
            Written("DeleteData", [&] { DeleteThresholds(department_, article_); });
        Mask1[0]->setText(QString());
        ClearMask();
        modified_ = false;
        break;
    case 3: {
        // The window drives the report control itself: only the file and the selection are set.
        const QString file = settings::setup().CartellaRapporti + QStringLiteral("\\GLEAM.RPT");
        // A caller that sets onPrint takes over the printing and receives an empty title;
        // otherwise the report control gets the same file and selection.
        if (onPrint)
            onPrint(QString(), GleamSelection(department_, article_), file);
        else
            reports::PrintOnControl(file, GleamSelection(department_, article_));
        break;
    }
    default: break;
    }
}

}  // namespace talvero::masters::articles
