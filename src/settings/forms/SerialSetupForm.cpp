/*
 * Lays out the dialog for serial parameters and gives derived forms the means to fill and read it.
 * The buttons of the four option groups are numbered from 0, and SelectOption and SelectedOption
 * translate between those numbers and the ticks. A derived form supplies the port field, fills the
 * controls once this constructor has run, and implements Accept, which the first button calls.
 */
#include "settings/forms/SerialSetupForm.h"

#include "common/forms/DialogLook.h"
#include "settings/dialogs/SerialDevices.h"
#include "common/forms/ButtonRow.h"
#include "common/forms/Controls.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvero::settings {

using common::ArrayName;
using common::DigitField;
using common::NamedButton;
using common::NamedCheck;
using common::NamedLabel;
using common::NamedOption;

namespace {

QGroupBox* optionFrame(QWidget* parent, const QString& caption, QRadioButton** options, const char* name,
                       const QStringList& texts, QButtonGroup* group)
{
    auto* frame = new QGroupBox(caption, parent);
    auto* row = new QHBoxLayout(frame);
    for (int i = 0; i < texts.size(); ++i) {
        options[i] = NamedOption(frame, ArrayName(name, i), texts[i]);
        // The position becomes the button's id, the number that derived forms store: in the baud
        // group "9600" is id 5. The options array needs room for as many entries as texts has.
        group->addButton(options[i], i);
        row->addWidget(options[i]);
    }
    return frame;
}

}  // namespace

SerialSetupForm::SerialSetupForm(QWidget* parent, QLineEdit* portField, bool withTimeOut) : QDialog(parent)
{
    common::ApplyDialogLook(*this);
    auto* layout = new QVBoxLayout(this);

    auto* portRow = new QHBoxLayout;
    Label1 = NamedLabel(this, QStringLiteral("Label1"), QStringLiteral("Porta seriale"));
    Msk1 = portField;
    // The dialog becomes the owner of the field that the derived form created, and deletes it with
    // its other children.
    Msk1->setParent(this);
    Msk1->setObjectName(QStringLiteral("Msk1"));
    Msk1->setFixedWidth(50);
    portRow->addWidget(Label1);
    portRow->addWidget(Msk1);
    portRow->addStretch();
    layout->addLayout(portRow);

    for (QButtonGroup*& group : groups_)
        group = new QButtonGroup(this);
    layout->addWidget(optionFrame(this, QStringLiteral("Baud rate"), Option1, "Option1",
                                  {"300", "600", "1200", "2400", "4800", "9600"}, groups_[0]));
    layout->addWidget(optionFrame(this, QStringLiteral("Parità"), Option2, "Option2",
                                  {"Nessuna", "Odd", "Even", "Mark", "Space"}, groups_[1]));
    auto* bitsRow = new QHBoxLayout;
    bitsRow->addWidget(optionFrame(this, QStringLiteral("Bit"), Option3, "Option3", {"5", "6", "7", "8"}, groups_[2]));
    bitsRow->addWidget(optionFrame(this, QStringLiteral("Stop Bit"), Option4, "Option4", {"1", "2"}, groups_[3]));
    layout->addLayout(bitsRow);

    // Msk2 is created in this branch alone, so a form built without a time-out must not use it.
    if (withTimeOut) {
        auto* timeOutRow = new QHBoxLayout;
        auto* label = NamedLabel(this, QStringLiteral("Label2"), QStringLiteral("Time out"));
        Msk2 = new QLineEdit(this);
        Msk2->setObjectName(QStringLiteral("Msk2"));
        Msk2->setFixedWidth(60);
        timeOutRow->addWidget(label);
        timeOutRow->addWidget(Msk2);
        timeOutRow->addStretch();
        layout->addLayout(timeOutRow);
    }

    auto* buttons = new QHBoxLayout;
    common::MakeButtonRow(
        this, Command2, "Command2", {"&Accetta", "&Esci"}, [this](int i) { Command2_Click(i); }, buttons);
    layout->addLayout(buttons);
    // Keeps the window at the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Gives -1 when no button of the group is ticked; the derived forms then keep the stored value.
int SerialSetupForm::SelectedOption(int group) const { return groups_[group]->checkedId(); }

void SerialSetupForm::SelectOption(int group, int index)
{
    QButtonGroup* g = groups_[group];
    // The sizes must not exceed the number of buttons made above, because button() returns null
    // for an unknown id. An index out of range, such as -1, clears the group instead.
    if (index >= 0 && index < kSerialGroupSizes[group]) {
        g->button(index)->setChecked(true);
        return;
    }
    // An exclusive group does not let its ticked button be cleared, so exclusivity is lifted for
    // the loop and restored afterwards.
    g->setExclusive(false);
    for (QAbstractButton* button : g->buttons())
        button->setChecked(false);
    g->setExclusive(true);
}

void SerialSetupForm::Command2_Click(int index)
{
    if (index == 0) {
        // When Accept returns false the dialog stays open, as SETUP_Tova does for an empty port.
        if (Accept())
            done(QDialog::Accepted);
    } else {
        done(QDialog::Rejected);
    }
}

// Escape and the window's close button arrive here and take the same path as "&Esci". That path
// ends in done(), not reject(), so it does not call itself again.
void SerialSetupForm::reject() { Command2_Click(1); }

}  // namespace talvero::settings
