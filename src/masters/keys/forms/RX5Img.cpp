/*
 * Edits one touch-screen key in a modal window and saves its picture, state, text and shelf.
 * ShowRX5Img builds the dialog, whose constructor copies four texts from PictKeyArgs into
 * PictKeySelection and loads the stored picture, so PictKeyArgs must be filled first.
 * PictKeySelection is shared state: LoadPict and chooseImage write the picture name, path and
 * chosen mark there, and the buttons read them later. Choosing an image just notes its path; the
 * file is copied when Inserisci runs, and mark then saves the fields with flag 1 for an insert or
 * 2 for a cancellation.
 */
#include "masters/keys/forms/RX5Img.h"

#include "common/forms/Aspetta.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/MaskEdBox.h"
#include "masters/keys/ImageCommandFile.h"
#include "masters/keys/KeySends.h"
#include "masters/keys/PictureKeyStore.h"
#include "masters/keys/forms/KeyFormKit.h"
#include "masters/keys/forms/KeyImage.h"
#include "platform/basic/Conversions.h"
#include "platform/files/NativePath.h"
#include "platform/ui/Ui.h"
#include "state/PictureKeyState.h"
#include "state/Setup.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvero::keys {

using common::ArrayName;

namespace {
const QString kService = QStringLiteral("Messaggio di servizio");
}

RX5Img::RX5Img(QWidget* parent) : QDialog(parent)
{
    SetUpKeyDialog(*this, QStringLiteral("RX5Img"), QStringLiteral("RX5 Immagini / tasti Versione 1.0.5"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);
    Image1 = new KeyImage(this);
    top->addWidget(Image1, 0, Qt::AlignTop);
    auto* frame = new QGroupBox(QStringLiteral("Descrizione tasto"), this);
    QFont bold = frame->font();
    bold.setBold(true);
    frame->setFont(bold);
    auto* grid = new QGridLayout(frame);
    // Children inherit the group box's bold font, so bold is switched off on each label and field,
    // which leaves the title alone in bold.
    const auto plain = [&](QWidget* w) {
        QFont f = w->font();
        f.setBold(false);
        w->setFont(f);
        return w;
    };
    grid->addWidget(plain(new QLabel(QStringLiteral("Stato"), frame)), 0, 0);
    Option1[0] = common::NamedOption(frame, ArrayName("Option1", 0), QStringLiteral("Abilitato"));
    Option1[1] = common::NamedOption(frame, ArrayName("Option1", 1), QStringLiteral("Disabilitato"));
    grid->addWidget(plain(Option1[0]), 0, 1);
    grid->addWidget(plain(Option1[1]), 0, 2);
    Check1 = common::NamedCheck(frame, QStringLiteral("Check1"), QStringLiteral("Testo PLU"));
    // Hidden but still in use: LoadPict sets it from the stored pluText and mark reads it back, so
    // a save keeps that flag although the user can't see it.
    Check1->hide();
    grid->addWidget(plain(new QLabel(QStringLiteral("Testo"), frame)), 1, 0);
    Msk1[1] = common::NamedMaskField(frame, ArrayName("Msk1", 1));
    Msk1[1]->setMaxLength(30);
    grid->addWidget(plain(Msk1[1]), 1, 1, 1, 2);
    grid->addWidget(plain(new QLabel(QStringLiteral("Numero scaffale"), frame)), 2, 0);
    Msk1[2] = common::DigitField(frame, ArrayName("Msk1", 2), 3);
    grid->addWidget(plain(Msk1[2]), 2, 1);
    top->addWidget(frame, 1);
    auto* buttons = new QHBoxLayout;
    // The array index is the command number passed to Command1_Click. Entries 2 and 3 get no
    // button and stay null in Command1.
    const std::pair<int, const char*> captions[] = {
        {0, "&Inserisci"}, {1, "&Cancella"}, {4, "&Esci"}, {5, "&Trasmetti"}};
    for (const auto& [index, caption] : captions) {
        Command1[index] = common::NamedButton(this, ArrayName("Command1", index), QString::fromUtf8(caption));
        Command1[index]->setAutoDefault(false);
        buttons->addWidget(Command1[index]);
        connect(Command1[index], &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
    }
    outer->addLayout(buttons);
    Aspetta = new common::AspettaPanel(this);
    resize(560, 240);
    connect(Image1, &KeyImage::DblClick, this, [this] { chooseImage(); });

    // Form_Load.
    if (PictKeyArgs.size() < 4) {
        // A constructor can't return a failure, so the flag carries it. PictKeySelection is still
        // untouched here, and the caller must test argumentsOk() before showing the window.
        argumentsOk_ = false;
        return;
    }
    PictKeySelection.department = PictKeyArgs[0];
    PictKeySelection.scale = PictKeyArgs[1];
    PictKeySelection.key = PictKeyArgs[2];
    PictKeySelection.plu = PictKeyArgs[3];
    // The key number is the default shelf. It must be set before LoadPict, which overwrites it
    // when a picture is stored: key 12 with nothing stored shows 12, with a stored shelf of 5 it
    // shows 5.
    Msk1[2]->setText(PictKeySelection.key);
    LoadPict(PictKeySelection.department, PictKeySelection.scale, PictKeySelection.plu, PictKeySelection.key);
    common::CenterOnOwnerOrScreen(*this, parent);
}

// Fills the controls from the stored picture. A lookup that throws is treated like a key without a
// picture: the controls keep their values and the result is still true.
bool RX5Img::LoadPict(const QString& department, const QString& scale, const QString& plu, const QString& key)
{
    std::optional<KeyPicture> p;
    try {
        p = LoadKeyPicture(department, scale, plu, key);
    } catch (const std::exception&) {}
    if (!p)
        return true;
    Option1[p->disabled == 1 ? 1 : 0]->setChecked(true);
    Check1->setChecked(p->pluText != 0);
    Msk1[1]->setText(p->text);
    Msk1[2]->setText(QString::number(p->shelf));
    // An empty name means no image and gives no message. The bare-name test comes first, so a name
    // that fails it is never turned into a path.
    if (!p->imageName.isEmpty() && (!IsBareImageName(p->imageName) || !Image1->show(KeyPicturePath(p->imageName))))
        ui::MsgBox(QStringLiteral("Impossibile caricare l'immagine associata."), ui::mb::Information,
                   QStringLiteral("Messaggio di Servizio"));
    // The stored name is kept even when its image could not be shown, so a later save writes it
    // back unchanged.
    PictKeySelection.pictureName = p->imageName;
    PictKeySelection.pictureChosen = false;
    return true;
}

void RX5Img::chooseImage()
{
    const QString path = ChooseKeyPicture(this, files::NativePath(settings::setup().Cartella_Immagini));
    PictKeySelection.picturePath = path;
    // An empty path or one with an asterisk names no single file: the shown picture goes, and
    // clearing the mark stops Inserisci from copying.
    if (path.contains(QLatin1Char('*')) || path.isEmpty()) {
        Image1->removePicture();
        PictKeySelection.pictureChosen = false;
        return;
    }
    Image1->show(path);
    PictKeySelection.pictureChosen = true;
}

// Saves the controls under the current key, with pflag telling an insert (1) from a cancellation
// (2). The key is looked up first; if that yields nothing, the result is false and nothing is
// written.
bool RX5Img::mark(int16_t pflag)
{
    const PictureKeySelection& s = PictKeySelection;
    const auto before = [&]() -> std::optional<KeyPicture> {
        try {
            return LoadKeyPicture(s.department, s.scale, s.plu, s.key);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }();
    // The shelf text becomes a number through Val, so an empty field is saved as 0. The state is 0
    // for Abilitato and 1 for Disabilitato, the same coding LoadPict reads.
    const KeyPicture now{s.pictureName, int16_t(Option1[0]->isChecked() ? 0 : 1), int16_t(Check1->isChecked() ? 1 : 0),
                         Msk1[1]->Text(), basic::CInt(basic::Val(Msk1[2]->Text()))};
    return before
        && SaveKeyPict(s.department, s.scale, s.plu, s.key, now.imageName, now.disabled, now.pluText, now.text,
                       now.shelf, pflag);
}

void RX5Img::Command1_Click(int index)
{
    PictureKeySelection& s = PictKeySelection;
    switch (index) {
    case 0: {
        if (s.pictureChosen) {
            bool copied = true;
            // The copy has to precede mark(1), because mark saves s.pictureName and the copy
            // supplies that name.
            s.pictureName = CopyKeyPicture(s.picturePath, copied);
            if (!copied)
                ui::MsgBox(QStringLiteral("E' accaduto un'errore durante la copia dell'immagine"), ui::mb::Critical,
                           QStringLiteral("Errore"));
        }
        if (mark(1))
            ui::MsgBox(QStringLiteral("Tasto inserito"), ui::mb::Information, kService);
        else
            ui::MsgBox(QStringLiteral("E'accaduto un'errore durante l'inserimento dell'immagine"), ui::mb::Critical,
                       QStringLiteral("Errore di sistema"));
        break;
    }
    case 1:
        if (ui::MsgBox(QStringLiteral("Siete sicuri di voler cancellare l'associazione"),
                       ui::mb::Question | ui::mb::OKCancel, kService)
            != ui::mb::OK)
            return;
        // The mark comes before the image file is touched, so when it fails the file is still
        // there for the key that uses it.
        if (!mark(2)) {
            ui::MsgBox(QStringLiteral("E'accaduto un'errore durante la cancellazione dell'immagine"), ui::mb::Critical,
                       QStringLiteral("Errore di sistema"));
            return;
        }
        ui::MsgBox(QStringLiteral("Tasto cancellato"), ui::mb::Information, kService);
        if (settings::setup().Cancella_Immagine == 1 && IsBareImageName(s.pictureName) && !s.pictureName.isEmpty()) {
            QFile::remove(KeyPicturePath(s.pictureName));
            ui::MsgBox(QStringLiteral("Immagine cancellata"), ui::mb::Information, kService);
        }
        break;
    case 4: close(); break;
    case 5: {
        // The transfer covers the department, not just this key. The callback gets true to disable
        // the window and show the waiting panel, and false to undo both.
        TrasmettiEditor(s.department, [this](bool on) {
            setEnabled(!on);
            common::ShowAspetta(*this, on);
        });
        break;
    }
    default: break;
    }
}

void ShowRX5Img(QWidget* owner)
{
    RX5Img editor(owner);
    if (!editor.argumentsOk()) {
        ui::MsgBox(QStringLiteral("Linea comandi errata"), ui::mb::Critical, QStringLiteral("Errore di sistema"));
        return;
    }
    ui::ShowModal(&editor);
}

}  // namespace talvero::keys
