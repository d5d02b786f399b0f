/*
 * Edits the picture keys of a department and scale: the key list, the fields of one key and, when
 * RX5Image is 1, its picture, text, shelf number and state. Work is driven by field changes:
 * setting a field, by the user or from code, runs changed(), which may empty or fill other fields
 * and reload the list, so the order of assignments matters. The picture being edited is held in
 * the shared PictKeySelection, filled by Load_Images and chooseImage and used by SaveData. After a
 * save or a deletion, refresh() reloads the window while keeping department and scale.
 */
#include "masters/keys/forms/PICKEY.h"

#include "records/ArticleFields.h"
#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/ListFillers.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/Trova.h"
#include "common/lists/ListFilter.h"
#include "common/lookups/DescriptionLookups.h"
#include "common/lookups/LookupQuery.h"
#include "db/FlagRule.h"
#include "db/Sql.h"
#include "masters/keys/ImageCommandFile.h"
#include "masters/keys/KeyReports.h"
#include "masters/keys/KeySends.h"
#include "masters/keys/PictureKeyStore.h"
#include "masters/keys/forms/KeyCopyWindow.h"
#include "masters/keys/forms/KeyFormKit.h"
#include "masters/keys/forms/KeyImage.h"
#include "masters/keys/forms/RX5Img.h"
#include "platform/basic/Conversions.h"
#include "platform/files/NativePath.h"
#include "platform/ui/Ui.h"
#include "state/PictureKeyState.h"
#include "state/Setup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvero::keys {

using common::ArrayName;

namespace {
const QString kService = QStringLiteral("Messaggio di servizio");
}

PICKEY::PICKEY(QWidget* parent) : QDialog(parent), touch_(settings::setup().RX5Image == 1)
{
    SetUpKeyDialog(*this, QStringLiteral("PICKEY"), QStringLiteral("Tasti pittogramma"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top, 1);
    auto* left = new QVBoxLayout;
    top->addLayout(left, 3);
    auto* grid = new QGridLayout;
    left->addLayout(grid);
    // The field's array index is not its row: category is Msk1[4] on row 2, while the key number
    // is Msk1[2] on row 3. A negative label means the row has no description.
    const auto row = [&](int r, const char* caption, int field, int digits, int label) {
        const CodeRow c = AddCodeRow(*grid, r, QString::fromUtf8(caption), ArrayName("Msk1", field), digits,
                                     label < 0 ? QString() : ArrayName("Label2", label));
        Msk1[field] = c.field;
        if (label >= 0)
            Label2[label] = c.description;
        return c;
    };
    row(0, "Reparto", 0, 4, 0);
    row(1, "Bilancia", 1, 2, 1);
    row(2, "Categoria", 4, 3, -1);
    row(3, "Tasto pittogramma", 2, 4, -1);
    auto* state = new QHBoxLayout;
    Option1[0] = common::NamedOption(this, ArrayName("Option1", 0), QStringLiteral("Abilitato"));
    Option1[1] = common::NamedOption(this, ArrayName("Option1", 1), QStringLiteral("Disabilitato"));
    state->addWidget(Option1[0]);
    state->addWidget(Option1[1]);
    state->addStretch();
    grid->addLayout(state, 4, 1, 1, 2);
    row(5, "PLU", 3, 6, 2);
    auto* textCaption = new QLabel(QStringLiteral("Testo"), this);
    Msk1[5] = common::NamedMaskField(this, ArrayName("Msk1", 5));
    Msk1[5]->setMaxLength(30);
    grid->addWidget(textCaption, 6, 0);
    grid->addWidget(Msk1[5], 6, 1, 1, 2);
    const CodeRow shelf = row(7, "Numero scaffale", 6, 3, -1);
    Image1 = new KeyImage(this);
    grid->addWidget(Image1, 0, 3, 6, 1, Qt::AlignTop);
    Check1 = common::NamedCheck(this, QStringLiteral("Check1"), QStringLiteral("Testo PLU"));
    Check1->hide();
    left->addStretch();
    const KeyWindowLists parts =
        AddKeyListsAndButtons(*this, *top, *outer, Command1, [this](int i) { Command1_Click(i); });
    ListView1 = parts.keys;
    ListView2 = parts.lookup;
    resize(780, 560);

    // Visibility by RX5Image.
    Msk1[4]->setEnabled(touch_);
    // These controls belong to touch mode. The copy button below is the reverse case, shown when
    // touch mode is off.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Option1[0], Option1[1], textCaption, Msk1[5], shelf.caption, Msk1[6], Image1})
        w->setVisible(touch_);
    Command1[6]->setVisible(!touch_);
    Command1[1]->setEnabled(false);
    Command1[2]->setEnabled(false);

    for (int i = 0; i < 7; ++i) {
        connect(Msk1[i], &common::MaskEdBox::GotFocus, this, [this, i] { gotFocus(i); });
        connect(Msk1[i], &common::MaskEdBox::Change, this, [this, i] { changed(i); });
    }
    connect(ListView1, &common::ListView::ItemClick, this, [this](QTreeWidgetItem* item) { listClicked(item); });
    // A click writes the code in column 0 into the field that last had focus, which gotFocus keeps
    // in current_. Moving focus to the list does not alter it.
    connect(ListView2, &common::ListView::ItemClick, this, [this](QTreeWidgetItem* item) {
        if (item)
            Msk1[current_]->setText(item->text(0));
    });
    // Column searches apply while the lookup list holds articles, that is, while the PLU field was
    // the last one focused. A cancelled prompt returns false and leaves the list untouched.
    connect(ListView2, &common::ListView::ColumnClick, this, [this](int column) {
        if (articleList_ && AskArticleFilter(this, ListView2->columnCaption(column), articleFilter_))
            common::CaricaListaPlu(*ListView2, basic::CInt(value(0)), articleFilter_, nullptr);
        ListView2->setFocus();
    });
    connect(ListView1, &common::ListView::ColumnClick, this, [this](int column) { keyColumnClicked(column); });
    connect(Image1, &KeyImage::DblClick, this, [this] { chooseImage(); });
    // Comes after the connections, so that setting the default category passes through changed(4)
    // and puts the touch controls in the matching state.
    ClearMask();
    common::CenterOnOwnerOrScreen(*this, parent);
}

qint64 PICKEY::value(int index) const { return static_cast<qint64>(basic::Val(Msk1[index]->Text())); }
// A department counts as valid when the lookup gives it a non-empty description.
bool PICKEY::validDepartment() const { return !lookups::GetDesRep(Msk1[0]->Text(), 0).isEmpty(); }

PictureKeyFields PICKEY::fields() const
{
    // The values are positional: department, scale, category, key, PLU. The category, Msk1[4],
    // therefore comes third, ahead of the key in Msk1[2].
    return {Msk1[0]->Text(), Msk1[1]->Text(), Msk1[4]->Text(), Msk1[2]->Text(), Msk1[3]->Text()};
}

void PICKEY::setTouchControlsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Option1[0], Option1[1], Msk1[5], Msk1[6], Image1})
        w->setEnabled(enabled);
}

// Re-enters itself whenever it sets another field's text. A new department, for example, empties
// the scale, which becomes "0" and loads the key list, which in turn empties key and PLU.
void PICKEY::changed(int index)
{
    ui::HourglassScope pointer;
    switch (index) {
    case 0:
        Label2[0]->clear();
        if (value(0) > 0) {
            Label2[0]->setText(lookups::GetDesRep(Msk1[0]->Text(), 0));
            for (int i : {1, 2, 3})
                empty(i);
        }
        break;
    case 1:
        Label2[1]->clear();
        // A blank scale becomes "0". That assignment runs this case again, and the nested call
        // sets the description and loads the list, so this one returns at once.
        if (Msk1[1]->Text().trimmed().isEmpty()) {
            Msk1[1]->setText(QStringLiteral("0"));
            return;
        }
        Label2[1]->setText(lookups::GetDesBil(basic::CInt(value(1))));
        if (validDepartment() && value(0) > 0) {
            Command1[2]->setEnabled(true);
            CaricaListaProdotti();
        } else {
            Command1[2]->setEnabled(false);
            ListView1->clearItems();
            ListView1->clearColumns();
        }
        break;
    case 2:
        // The old PLU goes first, so a key without a record is not left with the previous key's
        // article. empty(3) also runs the check that enables Cancella, which needs a PLU above
        // zero.
        empty(3);
        // The shelf number starts out equal to the key number when a category is set: key 15 in
        // category 2 proposes shelf 15, in category 0 it proposes a blank.
        Msk1[6]->setText(Msk1[4]->Text() != QLatin1String("0") && !Msk1[4]->Text().isEmpty() ? Msk1[2]->Text()
                                                                                             : QString());
        // LoadData also returns true when the key has no record, so a new key number raises no
        // message; the message is for a failed read.
        if (value(2) > 0 && !LoadData())
            ui::MsgBox(QStringLiteral("E' accaduto un'errore durante la lettura delle informazioni"), ui::mb::Critical,
                       QStringLiteral("Errore"));
        break;
    case 3:
        Label2[2]->clear();
        if (validDepartment() && value(3) > 0)
            Label2[2]->setText(lookups::GetDesPlu(int32_t(value(0)), int32_t(value(3))));
        // Deletion needs a valid department, a key and a PLU above zero, and a scale that is
        // filled in; scale 0 is accepted.
        Command1[1]->setEnabled(validDepartment() && value(0) > 0 && !Msk1[1]->Text().trimmed().isEmpty()
                                && value(3) > 0 && value(2) > 0);
        break;
    case 4:
        // Category 0 carries no picture data, so the touch controls are emptied as well as
        // disabled, and the shared selection is reset to keep an earlier picture out of the next
        // save.
        if (Msk1[4]->Text() == QLatin1String("0")) {
            setTouchControlsEnabled(false);
            // Qt refuses to uncheck the checked button of an auto-exclusive set. Taking one button
            // out of the pair for a moment lets both be unchecked.
            Option1[0]->setAutoExclusive(false);
            Option1[0]->setChecked(false);
            Option1[1]->setChecked(false);
            Option1[0]->setAutoExclusive(true);
            Msk1[5]->setText(QString());
            Msk1[6]->setText(QString());
            Image1->removePicture();
            PictKeySelection.pictureChosen = false;
            PictKeySelection.pictureName.clear();
        } else {
            setTouchControlsEnabled(true);
        }
        break;
    default: break;
    }
}

// Setting an empty field to empty brings no Change, hence the direct call. empty(1) thus ends with
// "0" in the scale, whatever stood there before.
void PICKEY::empty(int index)
{
    // Emptied with its handling, also when it was empty already.
    if (Msk1[index]->Text().isEmpty())
        changed(index);
    else
        Msk1[index]->setText(QString());
}

// Fills the lookup list to suit the focused field. The article filter survives leaving and
// re-entering the PLU field, but focusing department, scale or key drops it.
void PICKEY::gotFocus(int index)
{
    current_ = index;
    ListView2->clearItems();
    ListView2->clearColumns();
    articleList_ = false;
    switch (index) {
    case 0:
        articleFilter_.clear();
        common::CaricaListaReparti(*ListView2, QString());
        break;
    case 1:
        articleFilter_.clear();
        // Scales are listed per department. Without a described department, focus goes back to
        // that field, whose own gotFocus then lists the departments.
        if (Label2[0]->text().isEmpty())
            Msk1[0]->setFocus();
        else
            common::CaricaListaBilRep(*ListView2, Msk1[0]->Text());
        break;
    case 2: articleFilter_.clear(); break;
    case 3:
        if (validDepartment() && value(0) > 0) {
            articleList_ = true;
            common::CaricaListaPlu(*ListView2, basic::CInt(value(0)), articleFilter_, nullptr);
        }
        break;
    default: break;
    }
}

// Reloads the key list for the current department and scale, then empties key and PLU. The first
// three columns must stay key, category and PLU, since listClicked reads them by position; STATO,
// when present, is column 3.
int PICKEY::CaricaListaProdotti()
{
    ListView1->clearItems();
    ListView1->clearColumns();
    QStringList headers{"TASTO", "CAT.", "PLU"};
    if (touch_)
        headers << QStringLiteral("STATO");
    headers << QStringLiteral("IMMAGINE") << QStringLiteral("TESTO") << QStringLiteral("DESCRIZIONE");
    for (const QString& h : headers)
        ListView1->addColumn(h);
    lookups::PassOverAllButBusy([&] {
        // The filter holds only conditions made by the list filters (quoted values).
        const QString sql = db::Sql("SELECT PKEY.* FROM PKEY INNER JOIN PLU ON PKEY.KEYREP = PLU.CODREP AND "
                                    "PKEY.KEYPLU = PLU.CODPLU WHERE PKEY.CODREP = %1 AND PKEY.BILANCIA = %2 AND "
                                    + db::FlagLive(QStringLiteral("PKEY")))
                                .number(value(0))
                                .number(value(1))
                                .sql()
            + keyFilter_ + QStringLiteral(" ORDER BY PKEY.CODREP, PKEY.BILANCIA, PKEY.CATEG, PKEY.KEYNUM");
        for (db::Recordset rs = db::Select(sql); !rs.eof(); rs.moveNext()) {
            const auto f = [&](const char* c) { return records::Plain(rs.field(QLatin1String(c))); };
            QStringList cells{f("KEYNUM"), f("CATEG"), f("KEYPLU")};
            if (touch_) {
                // An empty DISABLED gives an empty cell, "0" gives "Abil." and other values give
                // "Disab.", which is also the text tested below to grey the row.
                const QString d = f("DISABLED");
                cells << (d.isEmpty()                   ? QString()
                              : d == QLatin1String("0") ? QStringLiteral("Abil.")
                                                        : QStringLiteral("Disab."));
            }
            cells << f("IMGNAME") << f("SHORTTEXT")
                  << lookups::GetDesPlu(basic::CLng(rs.field(QStringLiteral("KEYREP"))),
                                        basic::CLng(rs.field(QStringLiteral("KEYPLU"))));
            QTreeWidgetItem* item = ListView1->addItem(cells.first());
            for (int c = 1; c < cells.size(); ++c)
                item->setText(c, cells[c]);
            if (touch_ && cells[3] == QLatin1String("Disab."))
                for (int c = 0; c < cells.size(); ++c)
                    item->setForeground(c, palette().color(QPalette::Dark));
        }
    });
    ListView1->fitColumns();
    // empty(2) runs the key's handling with value 0, so the shelf number is cleared too and
    // nothing is read from the database.
    empty(2);
    empty(3);
    return 0;
}

// Searches on state, text or description narrow the list further each time, because conditions are
// appended to keyFilter_. An empty answer drops them all, whichever column was clicked. Other
// columns are ignored.
void PICKEY::keyColumnClicked(int column)
{
    const QString header = ListView1->columnCaption(column);
    if (header != QLatin1String("STATO") && header != QLatin1String("TESTO") && header != QLatin1String("DESCRIZIONE"))
        return;
    const QString answer = common::AskTrova(this, header == QLatin1String("STATO") ? header : QString()).trimmed();
    if (answer == common::TrovaAnnullato)
        return;
    if (answer.isEmpty())
        keyFilter_.clear();
    else if (header == QLatin1String("STATO")) {
        if (answer != QLatin1String("ENTRAMBI"))
            keyFilter_ += common::lists::FiltroCodice(QStringLiteral("PKEY.DISABLED"), answer);
    } else
        keyFilter_ += common::lists::FiltroTesto(
            header == QLatin1String("TESTO") ? QStringLiteral("PKEY.SHORTTEXT") : QStringLiteral("PLU.DESPLU"), answer);
    CaricaListaProdotti();
}

void PICKEY::listClicked(const QTreeWidgetItem* item)
{
    if (!item)
        return;
    // The key must come first: its Change empties the PLU and may load a record. Clicking a row
    // with key 5, category 2 and PLU 1001 in the opposite order would wipe the 1001 just set.
    Msk1[2]->setText(item->text(0));
    Msk1[4]->setText(item->text(1));
    Msk1[3]->setText(item->text(2));
    // From here the first button reads as a change of an existing key; ClearMask puts "&Inserisci"
    // back.
    if (!Msk1[2]->Text().trimmed().isEmpty())
        Command1[0]->setText(QStringLiteral("&Modifica"));
    if (Msk1[4]->Text() != QLatin1String("0") && !Msk1[4]->Text().isEmpty())
        Load_Images();
}

// Returns false for an exception, not for a key without a record. Called from the key's Change, it
// sets the category before the PLU, and each runs its own handling.
bool PICKEY::LoadData()
{
    try {
        if (const auto rs = LoadPictureKey(fields())) {
            Msk1[4]->setText(records::Plain(rs->field(QStringLiteral("CATEG"))));
            Msk1[3]->setText(records::Plain(rs->field(QStringLiteral("KEYPLU"))));
        }
        if (ListView1->itemCount() > 0 && Msk1[4]->Text() != QLatin1String("0") && !Msk1[4]->Text().isEmpty())
            Load_Images();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Records the key being edited in PictKeySelection, then shows its stored picture data.
void PICKEY::Load_Images()
{
    PictKeySelection.department = Msk1[0]->Text();
    PictKeySelection.scale = Msk1[1]->Text();
    PictKeySelection.key = Msk1[2]->Text();
    PictKeySelection.plu = Msk1[3]->Text();
    Msk1[6]->setText(Msk1[4]->Text() != QLatin1String("0") && !Msk1[4]->Text().isEmpty() ? Msk1[2]->Text() : QString());
    try {
        const auto p = LoadKeyPicture(Msk1[0]->Text(), Msk1[1]->Text(), Msk1[3]->Text(), Msk1[2]->Text());
        if (!p)
            return;
        // A stored 1 selects "Disabilitato" and other values "Abilitato"; SaveData writes 1 or 0
        // back by the same rule.
        Option1[p->disabled == 1 ? 1 : 0]->setChecked(true);
        Check1->setChecked(p->pluText != 0);
        Msk1[5]->setText(p->text);
        // The stored shelf number replaces the key number proposed a few lines above.
        Msk1[6]->setText(QString::number(p->shelf));
        // The name is checked before a path is built from it. A failed show() keeps the old
        // bitmap, so the picture is removed here lest another key's image remain.
        if (!IsBareImageName(p->imageName) || !Image1->show(KeyPicturePath(p->imageName)))
            Image1->removePicture();
        PictKeySelection.pictureName = p->imageName;
        // The picture is already stored, so the next save keeps its name and copies nothing until
        // chooseImage sets this flag.
        PictKeySelection.pictureChosen = false;
    } catch (const std::exception&) {
        Image1->removePicture();
        Msk1[5]->setText(QString());
        Option1[0]->setChecked(true);
        PictKeySelection.pictureName.clear();
        PictKeySelection.pictureChosen = false;
    }
}

// Just records the path and shows the bitmap. The file is copied in SaveData, and only if
// pictureChosen is set by then.
void PICKEY::chooseImage()
{
    const QString path = ChooseKeyPicture(this, files::NativePath(settings::setup().Cartella_Immagini));
    if (!path.isEmpty())
        PictKeySelection.picturePath = path;
    if (PictKeySelection.picturePath.contains(QLatin1Char('*'))) {
        Image1->removePicture();
        PictKeySelection.pictureChosen = false;
        return;
    }
    if (PictKeySelection.picturePath.isEmpty())
        Image1->removePicture();
    else
        Image1->show(PictKeySelection.picturePath);
    PictKeySelection.pictureChosen = true;
}

// Saves the key record first and stops if that fails. In touch mode it then copies a newly chosen
// picture and writes the picture record. A failed copy is reported, but the save continues with
// the name CopyKeyPicture returned.
bool PICKEY::SaveData()
{
    const PictureKeyFields f = fields();
    if (!SavePictureKey(f))
        return false;
    if (!touch_)
        return true;
    if (PictKeySelection.pictureChosen) {
        bool copied = true;
        PictKeySelection.pictureName = CopyKeyPicture(PictKeySelection.picturePath, copied);
        if (!copied)
            ui::MsgBox(QStringLiteral("E' accaduto un'errore durante la copia dell'immagine"), ui::mb::Critical,
                       QStringLiteral("Errore"));
    }
    // With an addressed category of 0 there is no picture record to write, so the key record alone
    // completes the save.
    if (AddressedCategory(Msk1[4]->Text()) == 0)
        return true;
    // Check1 is hidden in this window, so its value comes from Load_Images and not from the user.
    return SavePict(f,
                    {PictKeySelection.pictureName, int16_t(Option1[1]->isChecked() ? 1 : 0),
                     int16_t(Check1->isChecked() ? 1 : 0), Msk1[5]->Text(), basic::CInt(basic::Val(Msk1[6]->Text()))});
}

// Fields are emptied in index order, so the department is already blank when the scale turns into
// "0"; changed(1) then clears the key list and disables Stampa. The category is set last, and its
// Change settles the touch controls.
void PICKEY::ClearMask()
{
    for (QLabel* label : Label2)
        label->clear();
    for (common::MaskEdBox* field : Msk1)
        field->setText(QString());
    Command1[0]->setText(QStringLiteral("&Inserisci"));
    Msk1[4]->setText(QString::number(settings::setup().PittoDefaultCategoria));
}

// Department and scale are saved because ClearMask blanks them. They go back in this order since a
// department change resets the scale: with 12 and 3, setting 12 lists scale 0, and setting 3 then
// lists scale 3.
void PICKEY::refresh()
{
    const QString dep = Msk1[0]->Text(), scale = Msk1[1]->Text();
    CaricaListaProdotti();
    ClearMask();
    Msk1[0]->setText(dep);
    Msk1[1]->setText(scale);
}

// The row's seven buttons send 0 to 6; 7 has no button there and opens the RX5Img editor.
void PICKEY::Command1_Click(int index)
{
    switch (index) {
    case 0:
        // A failed save leaves the fields filled, so the user can try again; a successful one
        // reloads and clears the window.
        if (!SaveData()) {
            ui::MsgBox(QStringLiteral("Errore durante l'inserimento delle informazioni"), ui::mb::Critical,
                       QStringLiteral("Errore"));
        } else {
            refresh();
        }
        Msk1[2]->setFocus();
        break;
    case 1:
        if (ui::MsgBox(QStringLiteral("Volete cancellare il codice selezionato"), ui::mb::Question | ui::mb::OKCancel,
                       kService)
            == ui::mb::OK) {
            if (DeletePictureKey(fields()))
                ui::MsgBox(QStringLiteral("Tasto pittogramma cancellato"), ui::mb::Information, kService);
            else
                ui::MsgBox(QStringLiteral("Errore durante la cancellazione dei dati"), ui::mb::Critical,
                           QStringLiteral("Errore"));
            refresh();
        }
        Msk1[2]->setFocus();
        break;
    case 2: try { PrintKeyReport(PicKeyReport(Msk1[0]->Text(), Msk1[1]->Text()));
        } catch (const std::exception&) {}
        break;
    case 3: ClearMask(); break;
    case 4: close(); break;
    case 5: SendPictureKeys({}); break;
    case 6: {
        KeyCopyWindow copy(KeyLayout::Picture, Msk1[0]->Text(), this);
        ui::ShowModal(&copy);
        break;
    }
    case 7: {
        // PictKeyArgs carries department, scale, key and PLU for the duration of the ShowRX5Img
        // call and is cleared straight after it.
        PictKeyArgs = QStringList{Msk1[0]->Text(), Msk1[1]->Text(), Msk1[2]->Text(), Msk1[3]->Text()};
        ShowRX5Img(this);
        PictKeyArgs.clear();
        // An exception here is dropped so that refresh() still runs and the list shows what is now
        // stored.
        try {
            MarkEditorDeletions();
        } catch (const std::exception&) {}
        refresh();
        break;
    }
    default: break;
    }
}

}  // namespace talvero::keys
