/*
 * Edits the single text kept for labels. The constructor loads it through DesRep, and setStored
 * turns the buttons to match whether a text exists. Typing in Text1 switches the save button and
 * raises dataChanged_, which decides whether Esci asks about saving.
 */
#include "masters/texts/forms/TESTOETI.h"

#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/DialogLook.h"
#include "masters/frame/forms/TableWindowKit.h"
#include "masters/texts/LabelText.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace talvero::texts {

TESTOETI::TESTOETI(QWidget* parent) : QDialog(parent, common::NoControlBoxFlags)
{
    masters::SetUpTableWindow(*this, "TESTOETI", QStringLiteral("Tabella testo etichette"), 7260, 4950);
    common::MakeButtonRow(this, Command2, "Command2", {"&Inserisci", "&Cancella", "&Stampa", "&Esci"},
                          [this](int i) { Command2_Click(i); });
    for (int i = 0; i < 4; ++i)
        masters::PlaceButton(*Command2[i], 45 + i * 1350, 4320);
    masters::PlacedLabel(this, QStringLiteral("Label1_0"), QStringLiteral("Testo etichette"), 45, 45);
    Text1 = masters::TextBox(this, QStringLiteral("Text1"), 45, 270, 7170, 4020);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(Text1, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = masters::BoxText(*Text1);
        // The button looks at the trimmed text, the flag at the raw one: a few spaces raise the
        // flag but leave the button off.
        Command2[0]->setEnabled(!text.trimmed().isEmpty());
        if (!text.isEmpty())
            dataChanged_ = true;
    });
    // Form_Load: a loaded text does not count as a change.
    setStored(false);
    DesRep();
    // Has to follow DesRep, because filling Text1 runs the handler above and raises the flag.
    dataChanged_ = false;
    common::CenterOnOwnerOrScreen(*this, parent);
}

void TESTOETI::setStored(bool stored)
{
    Command2[0]->setText(stored ? QStringLiteral("&Modifica") : QStringLiteral("&Inserisci"));
    // Covers Inserisci, Cancella and Stampa; Esci, index 3, is left out and stays usable. With no
    // text stored, typing brings back only the first.
    for (int i = 0; i < 3; ++i)
        Command2[i]->setEnabled(stored);
}

void TESTOETI::DesRep()
{
    const std::optional<QString> stored = LoadLabelText();
    if (stored)
        masters::SetBoxText(*Text1, *stored);
    // Comes after the box is filled, so the stored row has the last word: a stored text of blanks
    // still leaves all three buttons on.
    setStored(stored.has_value());
}

void TESTOETI::save()
{
    // A failed save changes nothing here, so the text still counts as changed.
    if (!SaveLabelText(masters::BoxText(*Text1)))
        return;
    // The caption stays as it was: the next save finds the row and updates it.
    for (int i = 0; i < 3; ++i)
        Command2[i]->setEnabled(true);
    dataChanged_ = false;
}

void TESTOETI::Command2_Click(int index)
{
    switch (index) {
    case 0: save(); break;
    case 1:
        // The box is emptied only after a Yes and a successful delete; DeleteLabelText is not
        // called on any other answer.
        if (ui::MsgBox(QStringLiteral("Confermare la cancellazione del testo per le etichette ?"), ui::mb::YesNo,
                       QStringLiteral("Messaggio di Servizio"))
                == ui::mb::Yes
            && DeleteLabelText()) {
            Text1->clear();
            setStored(false);
        }
        dataChanged_ = false;
        break;
    case 2: {
        const QString file = settings::setup().CartellaRapporti + QStringLiteral("\\TETICHE.RPT");
        const QString title = QStringLiteral("Tabella testo etichette");
        masters::PrintThrough(onPrint, title, QString(), file);
        break;
    }
    case 3:
        if (dataChanged_ && masters::AskToSaveOnLeave())
            save();
        dataChanged_ = false;
        done(0);
        break;
    default: break;
    }
}

}  // namespace talvero::texts
