/*
 * Lets the user edit the numbered descriptive texts of a department. The data and the button
 * states live in core_: handlers pass edits to it, and showCore writes its state back into the
 * controls. showing_ is raised during that write, so the Change handlers do not feed the core its
 * own values. The core is asked when the number field gains or loses the focus, and can refuse
 * either.
 */
#include "masters/texts/forms/TDESC.h"

#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/ListFillers.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "masters/texts/TextSends.h"
#include "platform/ui/Ui.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace talvero::texts {

TDESC::TDESC(QWidget* parent) : QDialog(parent, common::NoControlBoxFlags)
{
    masters::SetUpTableWindow(*this, "TDESC", QStringLiteral("Tabella testi descrittivi per reparto"), 9120, 5370);
    masters::PlacedLabel(this, QStringLiteral("Label1_0"), QStringLiteral("Reparto"), 45, 90);
    masters::PlacedLabel(this, QStringLiteral("Label1_4"), QStringLiteral("Codice"), 45, 405);
    Label1 = masters::BorderedLabel(this, QStringLiteral("Label1_1"), 1620, 45, 5100, 285);
    const int digits[2] = {4, 2};
    for (int i = 0; i < 2; ++i) {
        Msk1[i] = common::DigitField(this, common::ArrayName("Msk1", i), digits[i]);
        common::PlaceTwips(*Msk1[i], 990, 45 + i * 315, 525, 285);
        connect(Msk1[i], &common::MaskEdBox::GotFocus, this, [this, i] { fieldGotFocus(i); });
    }
    connect(Msk1[0], &common::MaskEdBox::Change, this, [this] {
        if (showing_)
            return;
        core_.setDepartment(Msk1[0]->Text());
        showCore();
    });
    connect(Msk1[1], &common::MaskEdBox::Change, this, [this] {
        if (!showing_)
            core_.setNumber(Msk1[1]->Text());
    });
    connect(Msk1[1], &common::MaskEdBox::LostFocus, this, [this] {
        // When the core refuses the move, the number field takes the focus back. The zero timer
        // lets the focus change in progress finish first, and since the field is the timer's
        // context, nothing runs if the field is destroyed meanwhile.
        if (!core_.numberLeft())
            QTimer::singleShot(0, Msk1[1], [this] { Msk1[1]->setFocus(); });
    });
    Text1 = masters::TextBox(this, QStringLiteral("Text1_0"), 1530, 360, 5190, 735, 100);
    connect(Text1, &QPlainTextEdit::textChanged, this, [this] {
        if (showing_)
            return;
        core_.setText(masters::BoxText(*Text1));
        // Just the save button is refreshed here; a full showCore would also refill the text list
        // on every keystroke.
        Command2[0]->setEnabled(core_.saveEnabled);
    });
    ListView1 = new common::ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    common::PlaceTwips(*ListView1, 0, 1125, 6720, 3615);
    connect(ListView1, &common::ListView::ItemClick, this, [this] {
        const QString code = masters::SelectedCode(*ListView1);
        if (code.isEmpty())
            return;
        core_.listClicked(code);
        showCore();
    });
    ListView2 = new common::ListView(this);
    ListView2->setObjectName(QStringLiteral("ListView2"));
    common::PlaceTwips(*ListView2, 6750, 45, 2355, 4695);
    connect(ListView2, &common::ListView::ItemClick, this, [this] {
        const QString code = masters::SelectedCode(*ListView2);
        // The code goes in through the field with showing_ down, so the Change handler passes it
        // to the core as if it had been typed.
        if (!code.isEmpty())
            Msk1[focusIndex_]->setText(code);
    });
    common::MakeButtonRow(this, Command2, "Command2",
                          {"&Inserisci", "&Cancella", "&Stampa", "&Esci", "A&nnulla", "&Trasmetti"},
                          [this](int i) { Command2_Click(i); });
    // Esci has index 3 but stands last, at 6720. The steps are 1344 wide, so Annulla (4032) and
    // Trasmetti (5376) come before it.
    const int lefts[6] = {0, 1344, 2688, 6720, 4032, 5376};
    for (int i = 0; i < 6; ++i)
        masters::PlaceButton(*Command2[i], lefts[i], 4770);
    setTabOrder(Msk1[0], Msk1[1]);
    setTabOrder(Msk1[1], Text1);
    setTabOrder(Text1, ListView1);
    // The window's onPrint is read at the moment of printing, so a handler assigned after
    // construction is still used.
    core_.onPrint = [this](const QString& title, const QString& selection, const QString& file) {
        masters::PrintThrough(onPrint, title, selection, file);
    };
    core_.load();
    showCore();
    common::CenterOnOwnerOrScreen(*this, parent);
}

void TDESC::showCore()
{
    showing_ = true;
    // Each field is written only if it differs from the core, so a box already in step, such as
    // the one being typed in, is left alone.
    if (Msk1[0]->Text() != core_.department)
        Msk1[0]->setText(core_.department);
    if (Msk1[1]->Text() != core_.number)
        Msk1[1]->setText(core_.number);
    if (masters::BoxText(*Text1) != core_.text)
        masters::SetBoxText(*Text1, core_.text);
    Label1->setText(core_.departmentName);
    Command2[0]->setText(core_.saveCaption);
    Command2[0]->setEnabled(core_.saveEnabled);
    Command2[1]->setEnabled(core_.deleteEnabled);
    masters::ShowRows(*ListView1, {QStringLiteral("Codice"), QStringLiteral("Descrizione")}, core_.rows);
    showing_ = false;
}

void TDESC::fieldGotFocus(int index)
{
    focusIndex_ = index;
    // The department list belongs to field 0; for the number field the list stays empty.
    ListView2->clearItems();
    ListView2->clearColumns();
    if (index == 0) {
        common::CaricaListaReparti(*ListView2, QString());
        return;
    }
    if (!core_.numberFocused()) {
        QTimer::singleShot(0, Msk1[0], [this] { Msk1[0]->setFocus(); });
        return;
    }
    showCore();
}

void TDESC::Command2_Click(int index)
{
    switch (index) {
    case 0: core_.save(); break;
    case 1: core_.remove(); break;
    case 2: core_.print(); break;
    case 3:
        if (core_.dataChanged && masters::AskToSaveOnLeave())
            core_.save();
        core_.dataChanged = false;
        done(0);
        return;
    case 4: core_.clear(); break;
    case 5: {
        // The braces end the hourglass before showCore runs.
        ui::HourglassScope hourglass;
        SendDescriptiveTexts();
        break;
    }
    default: break;
    }
    showCore();
}

}  // namespace talvero::texts
