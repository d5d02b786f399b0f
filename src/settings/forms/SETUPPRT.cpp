/*
 * Lets the user choose a printer and three fonts, with the seven Label2 boxes as the working copy.
 * Form_Load copies the record into the boxes, the "..." buttons change the boxes, and "&Accetta"
 * copies them back and saves. Boxes and record fields are paired by index alone: font row r has
 * its name in box 2r-1 and its size in box 2r. The printer differs from the fonts in that a choice
 * takes effect at once through SelectPrinter(), before "&Accetta".
 */
#include "settings/forms/SETUPPRT.h"

#include "common/forms/CenterForm.h"
#include "common/forms/DialogLook.h"
#include "common/forms/SelectPrinter.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "state/Setup.h"
#include "settings/dialogs/LabelPrinterSetup.h"
#include "common/forms/CommonDialogs.h"
#include "common/forms/ButtonRow.h"
#include "common/forms/Controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvero::settings {

using common::ArrayName;
using common::DigitField;
using common::NamedButton;
using common::NamedCheck;
using common::NamedLabel;
using common::NamedOption;

namespace {

// The record's seven texts in the order of the boxes Label2(0) to Label2(6).
std::array<QString*, 7> boxFields()
{
    // The array holds pointers into the shared record, so the same list serves for reading and for
    // writing. Index 4, for example, is the detail font's size, shown in the size box of row 2 (2
    // * 2 = 4).
    Setup& s = setup();
    return {&s.LabelPrinterName,           &s.LabelPrinterHeaderFontName, &s.LabelPrinterHeaderFontSize,
            &s.LabelPrinterDetailFontName, &s.LabelPrinterDetailFontSize, &s.LabelPrinterFooterFontName,
            &s.LabelPrinterFooterFontSize};
}

QLabel* valueBox(QWidget* parent, int index, bool centred)
{
    auto* box = new QLabel(parent);
    box->setObjectName(ArrayName("Label2", index));
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // QLabel would otherwise detect and render markup in the text; a name is shown exactly as it
    // is stored.
    box->setTextFormat(Qt::PlainText);
    box->setMinimumWidth(centred ? 50 : 200);
    if (centred)
        box->setAlignment(Qt::AlignCenter);
    return box;
}

}  // namespace

SETUPPRT::SETUPPRT(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SETUPPRT"));
    common::ApplyDialogLook(*this);
    setWindowTitle(QStringLiteral("Setup Driver stampante"));

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const char* captions[4] = {"Stampante", "Font intestazione", "Font informazioni", "Font codice breve"};
    for (int row = 0; row < 4; ++row) {
        // Rows 0, 1, 2 and 3 give boxes 0, 1, 3 and 5; the sizes of rows 1 to 3 take the boxes
        // between, 2, 4 and 6.
        const int name = row == 0 ? 0 : 2 * row - 1;  // the box of the row's value
        Label1[name] = NamedLabel(this, ArrayName("Label1", name), QString::fromLatin1(captions[row]));
        Label2[name] = valueBox(this, name, false);
        Command1[row] = NamedButton(this, ArrayName("Command1", row), QStringLiteral("..."));
        Command1[row]->setFixedWidth(30);
        connect(Command1[row], &QPushButton::clicked, this, [this, row] { Command1_Click(row); });
        grid->addWidget(Label1[name], row, 0);
        grid->addWidget(Label2[name], row, 1);
        grid->addWidget(Command1[row], row, 2);
        if (row > 0) {
            const int size = name + 1;
            Label1[size] = NamedLabel(this, ArrayName("Label1", size), QStringLiteral("Dimensioni"));
            Label2[size] = valueBox(this, size, true);
            grid->addWidget(Label1[size], row, 3);
            grid->addWidget(Label2[size], row, 4);
        }
    }
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    common::MakeButtonRow(
        this, Command2, "Command2", {"&Accetta", "&Esci", "&Reset"}, [this](int i) { Command2_Click(i); }, buttons);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Form_Load();
    adjustSize();
    common::CenterOnOwnerOrScreen(*this, parent);
}

// Empties only the boxes. The record changes if "&Accetta" follows, which then stores seven empty
// texts.
void SETUPPRT::ClearMask()
{
    for (QLabel* box : Label2)
        box->clear();
}

// The load has to come before the copy, because the boxes take whatever the record holds at that
// moment.
void SETUPPRT::Form_Load()
{
    ClearMask();
    LoadLabelPrinterSetup();
    const auto fields = boxFields();
    for (int i = 0; i < 7; ++i)
        Label2[i]->setText(*fields[i]);
}

// The index is the grid row of the button; values outside 0 to 3 do nothing.
void SETUPPRT::Command1_Click(int index)
{
    if (index == 0)
        choosePrinter();
    else if (index >= 1 && index <= 3)
        chooseFont(index);
}

void SETUPPRT::choosePrinter()
{
    // The choice becomes the program's printer (the system's default printer is left alone); a
    // cancelled dialog still shows the printer that is current.
    if (const std::optional<QString> chosen = common::ChoosePrinter(this, common::ProgramPrinterName()))
        common::SelectPrinter(*chosen);
    // The name is read back instead of taken from the choice, so the box shows the printer in
    // force after either outcome.
    Label2[0]->setText(common::ProgramPrinterName());
}

// The row must be 1 to 3, as Command1_Click ensures; row 0 would give the index -1. fontSize_ is
// shared by the three rows, so an unreadable size in one row falls back on the size last used in
// any of them.
void SETUPPRT::chooseFont(int row)
{
    QLabel* nameBox = Label2[2 * row - 1];
    QLabel* sizeBox = Label2[2 * row];
    common::FontChoice preset;
    preset.name = nameBox->text().trimmed().isEmpty() ? QStringLiteral("Arial") : nameBox->text();
    if (sizeBox->text().trimmed().isEmpty()) {
        fontSize_ = 10;
    } else {
        try {
            fontSize_ = basic::CDbl(basic::Variant(sizeBox->text()));
        } catch (const basic::BasicError&) {
            // not a number: the dialog keeps the size it had
        }
    }
    // After "&Reset" both boxes are empty, so the preset is Arial at 10, and cancelling the font
    // dialog still writes those two values into the row.
    preset.size = fontSize_;
    // Cancelling leaves the preset values, which the row then takes.
    const common::FontChoice chosen = common::ChooseFont(this, preset).value_or(preset);
    fontSize_ = chosen.size;
    nameBox->setText(chosen.name);
    sizeBox->setText(basic::CStr(chosen.size));
}

// "&Reset" leaves the window open. On "&Accetta" the boxes are copied first, since
// SaveLabelPrinterSetup() is given no values of its own.
void SETUPPRT::Command2_Click(int index)
{
    switch (index) {
    case 0: {
        // Printer, the three font names, then the three sizes, as the boxes show them.
        const auto fields = boxFields();
        for (int i = 0; i < 7; ++i)
            *fields[i] = Label2[i]->text();
        SaveLabelPrinterSetup();
        done(QDialog::Accepted);
        break;
    }
    case 1: done(QDialog::Rejected); break;
    case 2: ClearMask(); break;
    default: break;
    }
}

// Goes through "&Esci", which ends in done(), so there is no call back into reject().
void SETUPPRT::reject() { Command2_Click(1); }

}  // namespace talvero::settings
