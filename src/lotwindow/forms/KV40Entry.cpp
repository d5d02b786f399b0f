// The lot window's controls bound to its entry: showing the entry, the row field, the list and
// the keys.
#include "lotwindow/forms/KV40.h"

#include "common/HandlerErrors.h"
#include "common/KeyCodes.h"
#include "common/forms/KeyPress.h"
#include "common/forms/ListFillers.h"
#include "common/forms/ListInc.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"
#include "lotwindow/LotKeys.h"
#include "lots/LotList.h"
#include "lots/LotNumbering.h"
#include "lots/LotRowChoice.h"
#include "lotwindow/forms/AskRep.h"
#include "lotwindow/forms/LotWindowDialogs.h"

#include <QCheckBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace talvero::lotwindow {

namespace {

// The background of a field or title: the window's, or pure red for a refused row or a missing
// column.
void paintRed(QWidget& control, bool red)
{
    // A QLabel paints no background of its own, so the fill is switched on for red and off again
    // when the red goes.
    control.setAutoFillBackground(red);
    // Starting from the parent's palette takes the red away without having to remember the colours
    // from before.
    QPalette palette = control.parentWidget() ? control.parentWidget()->palette() : control.palette();
    if (red) {
        palette.setColor(QPalette::Window, Qt::red);
        palette.setColor(QPalette::Base, Qt::red);
    }
    control.setPalette(palette);
}

void setText(QLineEdit& field, const QString& text)
{
    // QLineEdit::setText moves the cursor to the end and drops the selection, so a field whose
    // text is already right is left alone. Otherwise each refresh would disturb the field being
    // typed in.
    if (field.text() != text)
        field.setText(text);
}

QColor colourOf(lots::LotListLook::Colour colour)
{
    switch (colour) {
    case lots::LotListLook::Black: return Qt::black;
    case lots::LotListLook::Green: return QColor(0, 255, 0);
    case lots::LotListLook::Red: return QColor(255, 0, 0);
    // An invalid QColor stands for no colour of its own: ShowDataInListView tests isValid() and
    // then leaves the item's default.
    default: return {};
    }
}

}  // namespace

// False means that no dialogs are installed and `open` was not called. Otherwise the dialog runs
// first and the controls are written again after it, because it is given the window and may have
// changed the entry.
bool KV40::openDialog(const std::function<void(LotWindowDialogs& dialogs)>& open)
{
    LotWindowDialogs* dialogs = InstalledLotWindowDialogs();
    if (!dialogs)
        return false;
    open(*dialogs);
    refresh();
    Form_Activate();
    return true;
}

// An empty optional means no dialog could open, while lotop::None is the answer of a dialog that
// was opened and left without a choice. Callers must keep the two apart.
std::optional<int16_t> KV40::specialOperations()
{
    int16_t operation = lotop::None;
    if (!openDialog([&](LotWindowDialogs& dialogs) { operation = dialogs.specialOperations(*this); }))
        return std::nullopt;
    return operation;
}

void KV40::scanner()
{
    openDialog([this](LotWindowDialogs& dialogs) { dialogs.scanner(*this); });
}

void KV40::weighingLabel()
{
    openDialog([this](LotWindowDialogs& dialogs) { dialogs.weighingLabel(*this); });
}

void KV40::lotLabel()
{
    openDialog([this](LotWindowDialogs& dialogs) { dialogs.lotLabel(*this); });
}

std::optional<WeighingAnswer> KV40::weighing()
{
    WeighingAnswer answer;
    if (!openDialog([&](LotWindowDialogs& dialogs) { answer = dialogs.weighing(*this); }))
        return std::nullopt;
    return answer;
}

void KV40::closures()
{
    openDialog([this](LotWindowDialogs& dialogs) { dialogs.closures(*this); });
}

// This goes straight to ChooseTracedDepartment and not through openDialog, so it works with no
// dialogs installed and does not refresh the controls.
int16_t KV40::chooseDepartment(const QString& preselect)
{
    const int16_t chosen = ChooseTracedDepartment(this, preselect);
    Form_Activate();
    return chosen;
}

void KV40::refresh()
{
    // The mark is up just while the controls are written from the entry, so that a handler set off
    // by these writes can tell them from typing. Nothing in between may call refresh() again, as
    // the inner call would take the mark down early.
    syncing_ = true;
    showColumns();
    setText(*txtDescrizione, entry_.description);
    setText(*Msk5, entry_.waste());
    setText(*MskPesoKB, entry_.typedWeight());
    LabelPesoET->setText(entry_.labelWeight());
    LabelPesoRL->setText(entry_.measuredWeight());
    LabelPesoCalcolato->setText(entry_.netWeight());
    Label4->setText(entry_.labelTotal);
    Label5->setText(entry_.measuredTotal);
    Label6->setText(entry_.typedTotal);
    Label8->setText(entry_.netTotal);
    for (int i = 0; i < 12; ++i)
        if (Command1[i])
            Command1[i]->setEnabled(commands_.enabled(i));
    syncing_ = false;
}

// With EAN128 off the codes, the set boxes and their headers show only on the definitions row.
bool KV40::codesShown() const { return settings::setup().EAN128 != 0 || Msk1->Text() == QLatin1String("0"); }

void KV40::showColumns()
{
    // With EAN128 0 and row "5" this is false, and a slot shows just its title and text. Row "0"
    // brings back the codes and boxes, the codes only where the slot's own codesShown agrees.
    const bool definitions = codesShown();
    for (int i = 0; i < 30; ++i) {
        const lots::LotSlotLayout& slot = entry_.layout[i];
        const lots::LotColumn& column = entry_.columns[i];
        Label1[i]->setText(slot.title);
        paintRed(*Label1[i], slot.missing);
        setText(*Text1[i], column.text);
        setText(*Msk3[i], column.code);
        setText(*Msk4[i], column.bcode);
        Check1[i]->setChecked(column.packaged);
        Check2[i]->setChecked(column.minced);
        Text1[i]->setVisible(slot.shown);
        for (QWidget* code : std::initializer_list<QWidget*>{Msk3[i], Msk4[i]})
            code->setVisible(definitions && slot.shown && slot.codesShown);
        for (QWidget* box : std::initializer_list<QWidget*>{Check1[i], Check2[i]})
            box->setVisible(definitions && slot.shown);
        Text1[i]->setEnabled(entry_.fieldsEnabled);
        // Codes and boxes need both permissions: with fieldsEnabled true and definitionsEnabled
        // false the text can be typed while they stay grey.
        for (QWidget* w : std::initializer_list<QWidget*>{Msk3[i], Msk4[i], Check1[i], Check2[i]})
            w->setEnabled(entry_.fieldsEnabled && slot.definitionsEnabled);
    }
    // Must come before placeLabelButton(), which looks at whether this button is hidden.
    Command1[6]->setVisible(settings::setup().EAN128 != 0);
    placeLabelButton();
    showHeaders();
}

void KV40::placeLabelButton()
{
    QRect label = placed(*Command1[7]);
    // Button 7 takes the place of button 6 when that one is hidden, else it stands labelStep_ to
    // its right. With button 6 at 7200 and a step of 1200 it goes to 8400 or 7200. isHidden() is
    // asked because isVisible() is also false for each control before the window itself is shown.
    label.moveLeft(placed(*Command1[6]).x() + (Command1[6]->isHidden() ? 0 : labelStep_));
    place(*Command1[7], label);
}

// Of the three header pairs just the current page's can show, so this has to run again when the
// tab changes.
void KV40::showHeaders()
{
    const bool definitions = codesShown();
    for (int page = 0; page < 3; ++page)
        for (int index : {kPqcHeaders[page], kOtherHeaders[page]})
            Label1[index]->setVisible(definitions && SSTab1->currentIndex() == page);
}

void KV40::chooseRow()
{
    // The entry takes the row before the test, so an emptied field empties entry_.row too, but
    // reads nothing and leaves the other controls as they are.
    entry_.row = Msk1->Text();
    if (entry_.row.isEmpty())
        return;
    paintRed(*Msk1, false);
    // The destructor refreshes on every way out, also when ChooseRow throws: the controls then
    // show what the entry holds by the time rowChanged reports the error.
    struct Shown {
        KV40& window;
        ~Shown() { window.refresh(); }
    } shown{*this};
    ChooseRow(entry_);
}

void KV40::rowChanged()
{
    try {
        chooseRow();
    } catch (const basic::BasicError& error) {
        // Another station holds the database: said so; the row stays marked unread, F1 reads it
        // again before it stores.
        common::TellHandlerError(error);
    }
}

void KV40::listClick()
{
    // Column 0 holds the row number, as ShowDataInListView fills it. With nothing selected the row
    // stays.
    if (QTreeWidgetItem* item = ListView1->SelectedItem())
        setRow(item->text(0));
}

void KV40::validateRow()
{
    const bool above = lots::RowAboveMaximum(Msk1->Text());
    paintRed(*Msk1, above);
    // Runs while the field is losing the focus. The timer waits until that change is over, since a
    // focus set now would be overridden by it; with the field as context the call is dropped if
    // the field is destroyed first.
    if (above)
        QTimer::singleShot(0, Msk1, [field = Msk1] { field->setFocus(); });
}

void KV40::ShowDataInListView(bool selectLastSaved)
{
    ui::HourglassScope hourglass;
    // Read before the list is cleared: a database held by another station from the first read on
    // leaves the list as it was, and the caller tells it.
    const int16_t target = selectLastSaved ? lots::GetLastRTRCShortcode(entry_.department, entry_.group)
                                           : int16_t(Msk1->Text().toInt());
    const lots::LotListing listing = lots::LotListRows(entry_.department, entry_.group);
    // Busy before the first row throws here, with the old list still on the screen. Busy after
    // some rows goes on, shows those rows and throws at the end.
    if (listing.busy && !listing.anyRow)
        std::rethrow_exception(listing.busy);
    ListView1->clearItems();
    ListView1->clearColumns();
    ListView1->setView(common::ListView::lvwReport);
    for (const QString& heading : listing.headings)
        ListView1->addColumn(heading);
    const common::ImageList& images = common::LotImages();
    for (const lots::LotListRow& row : listing.rows) {
        QTreeWidgetItem* item = ListView1->addItem(row.riga);
        item->setText(1, row.description);
        // Columns 0 and 1 are the row number and the description, so texts[0] lands in column 2.
        for (int c = 0; c < row.texts.size(); ++c)
            item->setText(c + 2, row.texts[c]);
        const QColor colour = colourOf(row.look.colour);
        QFont font = item->font(0);
        font.setBold(row.look.bold);
        // Colour and font belong to a cell in Qt, so the row's look is repeated for each heading.
        for (int c = 0; c < listing.headings.size(); ++c) {
            if (colour.isValid())
                item->setForeground(c, colour);
            item->setFont(c, font);
        }
        // Image 0 means no icon; the others are looked up by their number as text, 3 as "3".
        if (row.look.image != 0)
            item->setIcon(0, images.value(QString::number(row.look.image)));
        // Compared as numbers, so an empty row field, which converts to 0, selects row 0 if it is
        // listed.
        if (row.riga.toInt() == target) {
            ListView1->setSelectedItem(item);
            ListView1->scrollToItem(item);
        }
    }
    // A read that failed says nothing of an empty register: the slots stay as they were.
    if (!listing.anyRow && !listing.failed) {
        ResetEmptyRegister(entry_);
        refresh();
    }
    // The widths are measured from the contents, so this has to follow the filling.
    common::AutoSizeListView(*ListView1, common::LVSCW_AUTOSIZE_USEHEADER);
    if (listing.busy)  // the list ends where it is; the caller tells the archive in use
        std::rethrow_exception(listing.busy);
}

// True swallows the key, false lets it reach the control it was pressed in. The list is told apart
// because a key can mean something else there, such as opening the selected row.
bool KV40::checkKeyCode(QObject* watched, const QKeyEvent& key)
{
    const LotKey action = CheckKeyCode(common::VirtualKeyCode(key), key.modifiers() & Qt::AltModifier,
                                                             watched == ListView1);
    switch (action.action) {
    case LotKey::Command:
        // Kept in a member before the click runs, because Command1_Click is given only the
        // button's index.
        shiftFromKey_ = key.modifiers() & Qt::ShiftModifier;
        Command1_Click(action.index);
        return true;
    case LotKey::OpenSelected: listClick(); return true;
    case LotKey::FocusRow: Msk1->setFocus(); return true;
    case LotKey::FocusTypedWeight: MskPesoKB->setFocus(); return true;
    default: return false;
    }
}

bool KV40::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // A typing key in a text, the description or a weight marks the entry as typed by hand.
        const bool byHand = watched == txtDescrizione || watched == MskPesoKB || watched == Msk5
                            || std::find(std::begin(Text1), std::end(Text1), watched) != std::end(Text1);
        if (byHand && common::IsNotFunctionKey(common::VirtualKeyCode(key)))
            entry_.manualEntry = true;
        return checkKeyCode(watched, key);
    }
    if (event->type() == QEvent::FocusIn && (watched == Msk1 || watched == MskPesoKB || watched == Msk5)) {
        auto* field = static_cast<QLineEdit*>(watched);
        // Selecting is put off until the event is done: a mouse press that gives the focus sets
        // the cursor afterwards and would undo a selection made here.
        QTimer::singleShot(0, field, [field] { field->selectAll(); });
    }
    if (event->type() == QEvent::FocusOut && watched == Msk1)
        validateRow();
    return QDialog::eventFilter(watched, event);
}

}  // namespace talvero::lotwindow
