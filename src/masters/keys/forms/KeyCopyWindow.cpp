/*
 * Builds a small modal dialog that copies one scale's key layout to another within a fixed
 * department, and runs the copy. The layout given at construction picks the window's name and
 * caption and later goes to CopiaBilancia, so one class serves both kinds of key. The constructor
 * does the wiring: field changes refresh the scale descriptions, and focus refills the list from
 * the department label.
 */
#include "masters/keys/forms/KeyCopyWindow.h"

#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/ListFillers.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/lookups/DescriptionLookups.h"
#include "masters/keys/forms/KeyFormKit.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvero::keys {

KeyCopyWindow::KeyCopyWindow(KeyLayout layout, const QString& department, QWidget* parent)
    : QDialog(parent), layout_(layout)
{
    const bool fixed = layout == KeyLayout::Fixed;
    SetUpKeyDialog(*this, fixed ? QStringLiteral("CPFIX") : QStringLiteral("CPKEY"),
                   fixed ? QStringLiteral("Copia tasti fissi") : QStringLiteral("Copia tasti pittogramma"));
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* grid = new QGridLayout;
    left->addLayout(grid);
    outer->addLayout(left, 3);
    grid->addWidget(new QLabel(QStringLiteral("Reparto"), this), 0, 0);
    for (int i = 0; i < 4; ++i) {
        Label2[i] = common::NamedLabel(this, common::ArrayName("Label2", i), QString());
        Label2[i]->setFrameShape(QFrame::Panel);
        Label2[i]->setFrameShadow(QFrame::Sunken);
    }
    Label2[0]->setMinimumWidth(60);
    Label2[1]->setMinimumWidth(200);
    grid->addWidget(Label2[0], 0, 1);
    grid->addWidget(Label2[1], 0, 2);
    // No description name is passed, so AddCodeRow leaves column 2 of these rows empty; Label2[2]
    // and Label2[3] are placed there below. The grid must already hang from the window's layout
    // here, because AddCodeRow takes the parent widget from it.
    const CodeRow from = AddCodeRow(*grid, 1, QStringLiteral("Da bilancia"), common::ArrayName("Msk1", 0), 2);
    const CodeRow to = AddCodeRow(*grid, 2, QStringLiteral("A bilancia"), common::ArrayName("Msk1", 1), 2);
    Msk1[0] = from.field;
    Msk1[1] = to.field;
    grid->addWidget(Label2[2], 1, 2);
    grid->addWidget(Label2[3], 2, 2);
    left->addStretch();
    auto* buttons = new QHBoxLayout;
    common::MakeButtonRow(
        this, Command1, "Command1", {"&Copia", "&Esci"}, [this](int i) { Command1_Click(i); }, buttons);
    left->addLayout(buttons);
    ListView1 = ReportList(this, QStringLiteral("ListView1"));
    outer->addWidget(ListView1, 2);
    resize(640, 220);

    // The department is read from the label when focus arrives, not when the connection is made,
    // so it does not matter that the label is filled further down.
    for (common::MaskEdBox* field : Msk1)
        connect(field, &common::MaskEdBox::GotFocus, this,
                [this] { common::CaricaListaBilRep(*ListView1, Label2[0]->text()); });
    connect(Msk1[0], &common::MaskEdBox::Change, this,
            [this] { Label2[2]->setText(lookups::GetDesBil(basic::CInt(basic::Val(Msk1[0]->Text())))); });
    connect(Msk1[1], &common::MaskEdBox::Change, this, [this] {
        Command1[0]->setEnabled(!Msk1[0]->Text().trimmed().isEmpty() && !Msk1[1]->Text().trimmed().isEmpty());
        Label2[3]->setText(lookups::GetDesBil(basic::CInt(basic::Val(Msk1[1]->Text()))));
    });
    // Form_Load: ClearMask, then the department of the opening window.
    Command1[0]->setEnabled(false);
    Label2[0]->setText(department);
    Label2[1]->setText(lookups::GetDesRep(department, 0));
    common::CenterOnOwnerOrScreen(*this, parent);
}

// Index 1 closes; the other button copies. The department comes from a label the user cannot edit,
// the two scales from the fields as typed. The window stays open after success and after failure,
// so another copy can follow.
void KeyCopyWindow::Command1_Click(int index)
{
    if (index == 1) {
        close();
        return;
    }
    if (CopiaBilancia(layout_, Label2[0]->text(), Msk1[0]->Text(), Msk1[1]->Text()))
        ui::MsgBox(QStringLiteral("Copia terminata"), ui::mb::Information, QStringLiteral("Messaggio di servizio"));
    else
        ui::MsgBox(QStringLiteral("E' accaduto un'errore durante la copia delle bilance"), ui::mb::Critical,
                   QStringLiteral("Errore"));
}

}  // namespace talvero::keys
