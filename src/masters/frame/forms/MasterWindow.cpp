/*
 * Builds a master window from a table's spec and layout, and stands between the widgets and the
 * controller as its MasterView. Edits go from the widgets through fieldChanged() to the
 * controller, which answers by setting texts, list and buttons here. filling_ is raised while the
 * window sets a text itself, so that such a change is not reported as an edit. Fields with a
 * display format keep their typed text in typed_, and the controller is given that text, not the
 * formatted one. The widgets have to exist before the controller loads, so load() ends the
 * constructor.
 */
#include "masters/frame/forms/MasterWindow.h"

#include "masters/frame/MasterController.h"
#include "masters/frame/ReplacingController.h"
#include "reports/PrintReport.h"

#include "common/FormStack.h"
#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/ListFillers.h"
#include "common/forms/ListInc.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/Twips.h"
#include "platform/basic/Format.h"

#include <QCheckBox>
#include <QLabel>
#include <algorithm>
#include <cstdlib>
#include <QPlainTextEdit>
#include <QPushButton>

namespace talvero::masters {

using common::Twips;

namespace {
constexpr int kButtonWidth = 1320, kButtonHeight = 600;
constexpr int kButtonOrder[6] = {0, 1, 2, 4, 5, 3};  // left to right: save, delete, print, clear, send, leave

// Called while the window is still being built, so a controller's constructor may keep the view
// but must not call it.
std::unique_ptr<TableController> ControllerFor(const MasterTableSpec& spec, MasterView& view)
{
    if (spec.replaces)
        return std::make_unique<ReplacingController>(spec, view);
    return std::make_unique<MasterController>(spec, view);
}
}  // namespace

MasterWindow::MasterWindow(const char* name, const MasterTableSpec& spec, const MasterLayout& layout, QWidget* parent,
                           const QString& scope)
    : QDialog(parent, common::NoControlBoxFlags), controller_(ControllerFor(spec, *this))
{
    // Set before load(), which lists the rows of this scope when no field holds one.
    controller_->setScope(scope);
    setObjectName(QString::fromUtf8(name));
    common::ApplyDialogLook(*this);
    setWindowTitle(spec.caption);
    // The old sizes count the title bar and the border; the client area holds the button row.
    const int buttons = bool(spec.send) ? 6 : 5;
    // In twips. The lower limit is full-size buttons 30 apart: 5 * 1320 + 6 * 30 = 6780 for five
    // buttons, 8130 for six.
    const int width = std::max(layout.width - 90, buttons * kButtonWidth + (buttons + 1) * 30);
    setFixedSize(Twips(width), Twips(layout.buttonsTop + kButtonHeight + 75));

    for (const MasterLayout::Caption& c : layout.captions) {
        QLabel* label = common::NamedLabel(this, common::ArrayName("Label1", c.index), QString::fromUtf8(c.text));
        // Sized first, because the width found here is kept when the label is set level with a
        // field.
        label->adjustSize();
        label->move(Twips(c.left), Twips(c.top));
        // A caption stands level with the text of the field on its row.
        for (const MasterLayout::Field& f : layout.fields)
            if (std::abs(f.at.top - c.top) <= 60 && f.at.height <= 300) {
                // The first field within 60 twips of the caption's top wins. One taller than 300
                // is passed over, so that a caption is not centred against a tall box.
                label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                label->setGeometry(Twips(c.left), Twips(f.at.top), label->width(), Twips(f.at.height));
                break;
            }
        Label1[c.index] = label;
    }
    for (const MasterLayout::Field& f : layout.fields) {
        // A description with an index above 99 gets a multi-line box. It is not entered in Msk1,
        // so the view's methods have to ask for Text1 separately.
        if (f.index == spec.description.index && f.index > 99) {
            Text1 = new QPlainTextEdit(this);
            Text1->setObjectName(QStringLiteral("Text1"));
            Text1->setTabChangesFocus(true);
            common::PlaceTwips(*Text1, f.at.left, f.at.top, f.at.width, f.at.height);
            connect(Text1, &QPlainTextEdit::textChanged, this, [this, index = f.index] {
                if (!filling_)
                    controller_->fieldChanged(index);
            });
            continue;
        }
        common::MaskEdBox* field = common::NamedMaskField(this, common::ArrayName("Msk1", f.index));
        field->setMask(QString::fromUtf8(f.mask));
        if (f.maxLength > 0)
            field->setMaxLength(f.maxLength);
        common::PlaceTwips(*field, f.at.left, f.at.top, f.at.width, f.at.height);
        // Such a field shows its format only while it lacks the focus; entering it brings back the
        // typed text for editing. typed_ is not touched by that, since the Change handler returns
        // while filling_ is set.
        if (*f.format) {
            formats_[f.index] = QString::fromUtf8(f.format);
            connect(field, &common::MaskEdBox::GotFocus, this, [this, field, index = f.index] {
                filling_ = true;
                field->setText(typed_[index]);
                filling_ = false;
            });
        }
        connect(field, &common::MaskEdBox::Change, this, [this, field, index = f.index] {
            if (filling_)
                return;
            // Brought up to date before the controller hears of the change, because fieldText()
            // answers from typed_ for these fields.
            if (formats_.contains(index))
                typed_[index] = field->Text();
            controller_->fieldChanged(index);
        });
        connect(field, &common::MaskEdBox::LostFocus, this, [this, index = f.index] {
            // Alters only what is shown; keyLeft() and descriptionLeft() still read the typed
            // text.
            showFormatted(index);
            if (index == controller_->spec().key.index)
                controller_->keyLeft();
            else if (index == controller_->spec().description.index)
                controller_->descriptionLeft();
        });
        Msk1[f.index] = field;
    }
    for (const MasterLayout::Tick& t : layout.ticks) {
        QCheckBox* box = common::NamedCheck(this, QStringLiteral("Check1"), QString::fromUtf8(t.caption));
        common::PlaceTwips(*box, t.at.left, t.at.top, t.at.width, t.at.height);
        connect(box, &QCheckBox::toggled, this, [this, index = t.index] {
            if (!filling_)
                controller_->fieldChanged(index);
        });
        Check1[t.index] = box;
    }
    ListView1 = new common::ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    common::PlaceTwips(*ListView1, layout.list.left, layout.list.top, layout.list.width, layout.list.height);
    connect(ListView1, &common::ListView::ItemClick, this, [this](QTreeWidgetItem* item) {
        // The first cell serves as the key, so the first column of the list has to hold it.
        if (item)
            controller_->listClicked(item->text(0));
    });

    // A button's place in this list is its index in Command2 and in Command2_Click(). The sixth is
    // made only for a table with a send part.
    if (bool(spec.send))
        common::MakeButtonRow(this, Command2, "Command2",
                              {"&Inserisci", "&Cancella", "&Stampa", "&Esci", "A&nnulla", "&Trasmetti"},
                              [this](int i) { Command2_Click(i); });
    else
        common::MakeButtonRow(this, Command2, "Command2", {"&Inserisci", "&Cancella", "&Stampa", "&Esci", "A&nnulla"},
                              [this](int i) { Command2_Click(i); });
    // A narrow window gets narrower buttons, never buttons touching each other or its edges.
    constexpr int kMinGap = 90;
    // Five buttons in a width of 6780 become (6780 - 540) / 5 = 1248 wide with gaps of (6780 -
    // 6240) / 6 = 90. In a width of 9000 they stay 1320 wide and the gaps grow to (9000 - 6600) /
    // 6 = 400.
    const int buttonWidth = std::min(kButtonWidth, (width - (buttons + 1) * kMinGap) / buttons);
    const int gap = (width - buttons * buttonWidth) / (buttons + 1);
    // Counts only the buttons placed, so a missing sixth leaves no hole in the row.
    int slot = 0;
    // The same row with send, not leave, at the right end.
    constexpr int kTransmitLast[6] = {0, 1, 2, 4, 3, 5};
    for (const int index : layout.transmitLast ? kTransmitLast : kButtonOrder)
        if (Command2[index])
            common::PlaceTwips(*Command2[index], gap + slot++ * (buttonWidth + gap), layout.buttonsTop, buttonWidth,
                               kButtonHeight);

    Command2[4]->setEnabled(spec.save.has_value());  // a table only shown has nothing to cancel
    child_ = layout.child;
    // A child window is modeless and is deleted when it closes, so it must be created with new and
    // not be used after closing.
    if (child_) {
        setModal(false);
        setAttribute(Qt::WA_DeleteOnClose);
        common::CenterForm(*this);
        lower();
        const int16_t slot = common::GetFreeFormSlot();
        stacked_ = slot < common::kFormStackSize;  // all slots taken: the window opens unregistered
        // stacked_ keeps whether a slot was taken, so that closeWindow() pops the stack only for a
        // window entered on it.
        if (stacked_)
            common::FormStack[slot] = objectName();
    }
    controller_->load();
}

// The fields are Qt children and are destroyed only after this class's members are gone. A signal
// sent on the way, such as a lost focus, would otherwise reach a handler that uses the controller.
MasterWindow::~MasterWindow()
{
    for (const auto& [index, field] : Msk1)
        disconnect(field, nullptr, this, nullptr);
}

void MasterWindow::showFormatted(int index)
{
    const auto format = formats_.find(index);
    if (format == formats_.end())
        return;
    // Formats from the typed text, not from what the box shows, so a repeated call gives the same
    // result. Blank text is shown as it is and not passed to Format().
    const QString& typed = typed_[index];
    filling_ = true;
    // A text that reads as no number is shown as it stands.
    Msk1[index]->setText(typed.trimmed().isEmpty() ? typed : basic::Format(basic::Variant(typed), format->second));
    filling_ = false;
}

void MasterWindow::Command2_Click(int index)
{
    // The cases follow the buttons' indexes in Command2, not their order on screen.
    switch (index) {
    case 0: controller_->save(); break;
    case 1: controller_->remove(); break;
    case 2: controller_->print(); break;
    case 3: controller_->leave(); break;
    case 4: controller_->clear(); break;
    case 5: controller_->transmit(); break;  // the batch shows its own wait window
    default: break;
    }
}

QString MasterWindow::fieldText(int index) const
{
    if (Text1 && index == controller_->spec().description.index)
        return Text1->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));  // as the old box gave it
    // The controller looks up and saves from this answer, so it gets the typed text. A field that
    // was neither typed into nor set gives an empty text.
    if (formats_.contains(index)) {
        const auto typed = typed_.find(index);
        return typed == typed_.end() ? QString() : typed->second;
    }
    if (const auto tick = Check1.find(index); tick != Check1.end())
        return tick->second->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    const auto it = Msk1.find(index);
    // An index without a widget reads as empty text.
    return it == Msk1.end() ? QString() : it->second->Text();
}

void MasterWindow::setFieldText(int index, const QString& text)
{
    // Keeps the widgets' signals from reaching the controller, whose setField() runs the change
    // logic itself; otherwise it would run twice.
    filling_ = true;
    // Line breaks go in as \n and come back from fieldText() as \r\n, so a text stored with \r\n
    // compares equal when setField() sets it again.
    if (Text1 && index == controller_->spec().description.index)
        Text1->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    else if (const auto tick = Check1.find(index); tick != Check1.end())
        tick->second->setChecked(text == QLatin1String("1"));
    else if (const auto it = Msk1.find(index); it != Msk1.end())
        it->second->setText(text);
    filling_ = false;
    if (formats_.contains(index)) {
        // The Change handler was held off above, so the text is stored here. With the focus in the
        // field it stays as set, and the format waits for LostFocus.
        typed_[index] = text;
        if (!Msk1.at(index)->hasFocus())
            showFormatted(index);
    }
}

bool MasterWindow::hasField(int index) const
{
    // For an index turned down here, setField() does nothing.
    return Msk1.contains(index) || Check1.contains(index) || (Text1 && index == controller_->spec().description.index);
}

void MasterWindow::setList(const QStringList& headers, const std::vector<QStringList>& rows)
{
    common::FillRows(*ListView1, headers, rows);
}

// Index 0 is the save button and 1 the delete button. The constructor makes them before load(),
// which already sets their state.
void MasterWindow::setSaveCaption(const QString& caption) { Command2[0]->setText(caption); }
void MasterWindow::setSaveEnabled(bool enabled) { Command2[0]->setEnabled(enabled); }
void MasterWindow::setDeleteEnabled(bool enabled) { Command2[1]->setEnabled(enabled); }

void MasterWindow::focusKey()
{
    // Nothing happens when the key has no mask field.
    if (const auto it = Msk1.find(controller_->spec().key.index); it != Msk1.end())
        it->second->setFocus();
}

void MasterWindow::closeWindow()
{
    if (!child_) {
        // Hides the dialog and ends its exec(); the object stays until its owner deletes it.
        done(0);
        return;
    }
    if (stacked_)
        common::PopFormStack();  // Form_Unload
    // Dropped so that a second call does not pop another window's entry. close() then has the
    // window deleted, as the constructor set for a child.
    stacked_ = false;
    close();
}

void MasterWindow::printReport(const QString& title, const QString& selection, const QString& file)
{
    // A handler in onPrint takes the place of the printing itself.
    if (onPrint)
        onPrint(title, selection, file);
    else
        reports::PrintReport(title, selection, file);
}

}  // namespace talvero::masters
