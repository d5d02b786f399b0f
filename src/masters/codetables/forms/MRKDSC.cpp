/*
 * Lays out the markups window and ties its controls to a Markups object, core_, which holds the
 * state. Edits in the fields and options flow into it through take(), while a change of the code
 * goes to setCode and comes back through showCore(), which repaints everything. The showing_ flag
 * marks a repaint, so that changes made by showCore() are not taken for the user's.
 */
#include "masters/codetables/forms/MRKDSC.h"

#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace talvero::service {

MRKDSC::MRKDSC(QWidget* parent) : QDialog(parent, common::NoControlBoxFlags)
{
    masters::SetUpTableWindow(*this, "MRKDSC", QStringLiteral("Tabella Maggiorazioni e Sconti"), 7560, 5400);
    const char* captions[4] = {"Codice", "Descrizione (Display)", "Descrizione (Stampante)", "Percentuale"};
    // The gap between 840 and 1560 leaves room for the two options at 1200.
    const int tops[4] = {120, 480, 840, 1560};
    for (int i = 0; i < 4; ++i)
        masters::PlacedLabel(this, common::ArrayName("Label1", i), QString::fromUtf8(captions[i]), 120, tops[i] + 30);
    Msk1Code = common::DigitField(this, common::ArrayName("Msk1", 0), 1);
    common::PlaceTwips(*Msk1Code, 2160, tops[0], 420, 285);
    Msk1[0] = Msk1Code;
    for (int i = 1; i < 4; ++i) {
        Msk1[i] = common::NamedField(this, common::ArrayName("Msk1", i), 20);
        common::PlaceTwips(*Msk1[i], 2160, tops[i], i == 3 ? 1320 : 3000, 285);
        // textEdited fires for the user's typing only, not for setText, so a repaint does not
        // write back half-updated fields.
        connect(Msk1[i], &QLineEdit::textEdited, this, [this] { take(); });
    }
    Option1[0] = common::NamedOption(this, common::ArrayName("Option1", 0), QStringLiteral("Maggiorazione"));
    Option1[1] = common::NamedOption(this, common::ArrayName("Option1", 1), QStringLiteral("Sconto"));
    common::PlaceTwips(*Option1[0], 2160, 1200, 1680, 285);
    common::PlaceTwips(*Option1[1], 3960, 1200, 1200, 285);
    for (QRadioButton* option : Option1)
        connect(option, &QRadioButton::clicked, this, [this] { take(); });
    connect(Msk1Code, &common::MaskEdBox::Change, this, [this] {
        if (showing_)
            return;
        core_.setCode(Msk1Code->Text());
        showCore();
    });
    ListView1 = new common::ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    common::PlaceTwips(*ListView1, 120, 1980, 7320, 2580);
    // The click only puts the code in the key field; the Change handler above then loads the row,
    // just as for a typed code.
    connect(ListView1, &common::ListView::ItemClick, this, [this] {
        const QString code = masters::SelectedCode(*ListView1);
        if (!code.isEmpty())
            Msk1Code->setText(code);
    });
    common::MakeButtonRow(this, Command1, "Command1", {"&Inserisci", "&Cancella", "&Stampa", "A&nnulla", "&Esci"},
                          [this](int i) { Command1_Click(i); });
    for (int i = 0; i < 5; ++i)
        masters::PlaceButton(*Command1[i], 120 + i * 1500, 4680);
    // The window's own onPrint is read at the moment of printing, so it may be set after
    // construction.
    core_.onPrint = [this](const QString& title, const QString& selection, const QString& file) {
        masters::PrintThrough(onPrint, title, selection, file);
    };
    core_.load();
    showCore();
    common::CenterOnOwnerOrScreen(*this, parent);
}

void MRKDSC::take()
{
    if (showing_)
        return;
    core_.display = Msk1[1]->text();
    core_.printer = Msk1[2]->text();
    core_.percentage = Msk1[3]->text();
    // Markup is the fallback: it holds unless "Sconto" is checked.
    core_.markup = !Option1[1]->isChecked();
}

void MRKDSC::showCore()
{
    showing_ = true;
    // After typing, the field already equals the core's code. It is written only when the core
    // changed the code itself, as save, remove and clear do by emptying it.
    if (Msk1Code->Text() != core_.code)
        Msk1Code->setText(core_.code);
    Msk1[1]->setText(core_.display);
    Msk1[2]->setText(core_.printer);
    Msk1[3]->setText(core_.percentage);
    Option1[core_.markup ? 0 : 1]->setChecked(true);
    Command1[0]->setEnabled(core_.saveEnabled);
    Command1[1]->setEnabled(core_.deleteEnabled);
    masters::ShowRows(*ListView1, Markups::headers(), core_.rows);
    showing_ = false;
}

void MRKDSC::Command1_Click(int index)
{
    switch (index) {
    // The fields are taken once more so that the save works on exactly what is shown.
    case 0: take(); core_.save(); break;
    case 1: core_.remove(); break;
    case 2: core_.print(); break;
    case 3: core_.clear(); break;
    // Closing returns at once, as there is nothing left to repaint.
    case 4: done(0); return;
    default: break;
    }
    showCore();
}

}  // namespace talvero::service
