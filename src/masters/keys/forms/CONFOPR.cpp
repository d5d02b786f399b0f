/*
 * Lets the user pick a keyboard model and define single keys for one department and scale. Edits
 * run through changed(), which looks up descriptions, clears the fields that depend on the edited
 * one and loads the stored model or key. gate() opens the two frames and the key field once
 * department and scale both have a description. selectKind() leaves enabled just the code fields
 * of the chosen kind, and Command3_Click gathers the fields for the store functions.
 */
#include "masters/keys/forms/CONFOPR.h"

#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/ListFillers.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/lookups/DescriptionLookups.h"
#include "masters/keys/KeyboardLayout.h"
#include "masters/keys/forms/KeyFormKit.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"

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

// Msk1(3) .. Msk1(9) by kind: the fields each kind enables.
const std::vector<int>& FieldsOf(int kind)
{
    // The lists are static because the function returns a reference to them. Kinds 0 to 2 carry no
    // codes and get the empty list; kind 3 gets both layers, a department and an article each.
    static const std::vector<int> none, plu{3, 4, 5, 6}, oper{7}, tare{8}, dep{9};
    switch (kind) {
    case 3: return plu;
    case 4: return oper;
    case 5: return tare;
    case 6: return dep;
    default: return none;
    }
}

}  // namespace

CONFOPR::CONFOPR(QWidget* parent) : QDialog(parent)
{
    SetUpKeyDialog(*this, QStringLiteral("CONFOPR"), QStringLiteral("Configurazione tastiera operatore"));
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    outer->addLayout(left, 3);
    auto* head = new QGridLayout;
    left->addLayout(head);
    // A negative label number makes a row without a description. The calls below must together
    // fill every slot of Msk1 and Label2, because ClearMask walks both arrays without a null
    // check.
    const auto row = [this](QGridLayout& grid, int r, const char* caption, int field, int digits, int label) {
        const CodeRow c = AddCodeRow(grid, r, QString::fromUtf8(caption), ArrayName("Msk1", field), digits,
                                     label < 0 ? QString() : ArrayName("Label2", label));
        Msk1[field] = c.field;
        if (label >= 0)
            Label2[label] = c.description;
    };
    row(*head, 0, "Reparto", 0, 4, 0);
    row(*head, 1, "Bilancia", 1, 2, 1);
    Frame1 = new QGroupBox(QStringLiteral("Tipo tastiera"), this);
    auto* models = new QHBoxLayout(Frame1);
    for (int i = 0; i < 6; ++i) {
        Option1[i] = common::NamedOption(Frame1, ArrayName("Option1", i), KeyboardModels()[size_t(i)]);
        models->addWidget(Option1[i]);
    }
    left->addWidget(Frame1);
    auto* keyRow = new QGridLayout;
    row(*keyRow, 0, "Tasto", 2, 3, -1);
    left->addLayout(keyRow);
    Frame2 = new QGroupBox(QStringLiteral("Definizione tasti"), this);
    auto* kinds = new QGridLayout(Frame2);
    const char* captions[] = {"Nessun valore",         "Tasto funzione fisso", "Tasto funzione programmabile",
                              "Tasto fisso - normale", "Tasto operatore",      "Tasto tara",
                              "Tasto reparto"};
    for (int i = 0; i < 7; ++i) {
        Option2[i] = common::NamedOption(Frame2, ArrayName("Option2", i), QString::fromUtf8(captions[i]));
        // clicked comes from the user's click and not from setChecked, so the setChecked inside
        // selectKind does not call it again.
        connect(Option2[i], &QRadioButton::clicked, this, [this, i] { selectKind(i); });
    }
    int r = 0;
    for (int i = 0; i < 4; ++i)
        kinds->addWidget(Option2[i], r++, 0, 1, 4);
    auto* layers = new QGridLayout;
    row(*layers, 0, "reparto", 3, 4, 2);
    row(*layers, 1, "PLU", 4, 6, 3);
    layers->addWidget(new QLabel(QStringLiteral("shift"), Frame2), 2, 0);
    row(*layers, 3, "reparto", 5, 4, 4);
    row(*layers, 4, "PLU", 6, 6, 5);
    kinds->addLayout(layers, r++, 1, 1, 3);
    for (int i = 4; i < 7; ++i) {
        auto* line = new QGridLayout;
        // The last three kinds have one code each: option 4 gets field 7 and label 6 with 2
        // digits, option 6 gets field 9 and label 8 with 4 digits.
        row(*line, 0, "", 3 + i, i == 6 ? 4 : 2, i + 2);
        kinds->addWidget(Option2[i], r, 0);
        kinds->addLayout(line, r++, 1, 1, 3);
    }
    auto* keyButtons = new QHBoxLayout;
    QPushButton* keyPair[2] = {};
    // The helper numbers its buttons from 0, so 5 is added to reach the command numbers 5 and 6.
    common::MakeButtonRow(
        Frame2, keyPair, "Command3_key", {"&Inserisci", "&Cancella"}, [this](int i) { Command3_Click(5 + i); },
        keyButtons);
    Command3[5] = keyPair[0];
    Command3[6] = keyPair[1];
    Command3[5]->setObjectName(QStringLiteral("Command3_5"));
    Command3[6]->setObjectName(QStringLiteral("Command3_6"));
    kinds->addLayout(keyButtons, r, 0, 1, 4);
    left->addWidget(Frame2);
    auto* bottom = new QHBoxLayout;
    QPushButton* rowButtons[4] = {};
    common::MakeButtonRow(
        this, rowButtons, "Command3_row", {"&Inserisci", "&Cancella", "A&nnulla", "&Esci"},
        [this](int i) {
            Command3_Click(i == 0 ? 0 : i == 1 ? 1 : i == 2 ? 3 : 4);
        },
        bottom);
    // Command number 2 has no button here and its slot in Command3 stays null. The list must agree
    // with the mapping in the click handler above.
    const int indexes[4] = {0, 1, 3, 4};
    for (int i = 0; i < 4; ++i) {
        Command3[indexes[i]] = rowButtons[i];
        rowButtons[i]->setObjectName(ArrayName("Command3", indexes[i]));
    }
    left->addLayout(bottom);
    ListView1 = ReportList(this, QStringLiteral("ListView1"));
    outer->addWidget(ListView1, 2);
    resize(860, 560);

    for (int i = 0; i < 10; ++i)
        connect(Msk1[i], &common::MaskEdBox::Change, this, [this, i] { changed(i); });
    connect(Msk1[0], &common::MaskEdBox::GotFocus, this, [this] { common::CaricaListaReparti(*ListView1, QString()); });
    connect(Msk1[1], &common::MaskEdBox::GotFocus, this,
            [this] { common::CaricaListaBilancia(*ListView1, basic::CInt(basic::Val(Msk1[0]->Text()))); });
    connect(ListView1, &common::ListView::ItemClick, this, [this](QTreeWidgetItem* item) {
        if (item && Msk1[0]->hasFocus())
            Msk1[0]->setText(item->text(0));
    });
    // Has to follow the building of the widgets, since it writes to every field and label and
    // checks options in both groups.
    ClearMask();
    common::CenterOnOwnerOrScreen(*this, parent);
}

// gate() comes last because it reads the labels emptied here; with both blank it leaves the frames
// and the key field closed.
void CONFOPR::ClearMask()
{
    for (common::MaskEdBox* f : Msk1)
        f->setText(QString());
    for (QLabel* l : Label2)
        l->clear();
    Msk1[2]->setEnabled(false);
    Option1[0]->setChecked(true);
    selectKind(0);
    gate();
}

// Gives 0, the kind without a value, when no option is checked.
int CONFOPR::selectedKind() const
{
    for (int i = 0; i < 7; ++i)
        if (Option2[i]->isChecked())
            return i;
    return 0;
}

// Changing the kind drops every code typed so far, even when the same kind is chosen again. Kind
// 5, for example, leaves only Msk1[8] enabled, and empty. Whoever fills in codes must therefore
// select the kind first.
void CONFOPR::selectKind(int kind)
{
    Option2[kind]->setChecked(true);
    for (int i = 3; i <= 9; ++i) {
        Msk1[i]->setText(QString());
        Msk1[i]->setEnabled(false);
    }
    for (int i : FieldsOf(kind))
        Msk1[i]->setEnabled(true);
}

void CONFOPR::gate()
{
    // The descriptions are tested rather than the typed codes, so a number without a description
    // keeps the window closed.
    const bool open = !Label2[0]->text().trimmed().isEmpty() && !Label2[1]->text().trimmed().isEmpty();
    Frame1->setEnabled(open);
    Frame2->setEnabled(open);
    Msk1[2]->setEnabled(open);
}

void CONFOPR::changed(int index)
{
    const auto text = [this](int i) { return Msk1[i]->Text(); };
    switch (index) {
    case 0:
        Label2[0]->setText(lookups::GetDesRep(text(0), 0));
        // The kind, scale and key belong to the former department, so they are reset before
        // anything else can be stored under the new one.
        selectKind(0);
        for (int i = 1; i <= 2; ++i)
            Msk1[i]->setText(QString());
        break;
    case 1:
        Label2[1]->setText(FindBil(text(0), text(1)));
        // The stored model is used directly as an index into Option1, so it has to lie between 0
        // and 5.
        if (const auto model = LoadKeyboardModel(text(0), text(1)))
            Option1[*model]->setChecked(true);
        selectKind(0);
        Msk1[2]->setText(QString());
        break;
    case 2: {
        // Both key buttons need a key number; without one nothing is loaded either.
        const bool key = !text(2).trimmed().isEmpty();
        Command3[5]->setEnabled(key);
        Command3[6]->setEnabled(key);
        if (key)
            LoadKey();
        break;
    }
    case 3:
    case 5:
    case 9: Label2[index == 3 ? 2 : index == 5 ? 4 : 8]->setText(lookups::GetDesRep(text(index), 0)); break;
    case 4:
    case 6: {
        // The department field stands just before its article field: 3 for article 4, 5 for
        // article 6. The article is looked up only when both hold text.
        const int dep = index - 1;
        Label2[index == 4 ? 3 : 5]->setText(
            text(dep).trimmed().isEmpty() || text(index).trimmed().isEmpty()
                ? QString()
                : lookups::GetDesPlu(int32_t(basic::Val(text(dep))), int32_t(basic::Val(text(index)))));
        break;
    }
    case 7: Label2[6]->setText(lookups::GetDesOpe(basic::CInt(basic::Val(text(7))))); break;
    case 8:
        // Tares are looked up under the window's department in field 0, not under a department
        // typed for the key.
        Label2[7]->setText(text(8).trimmed().isEmpty() ? QString()
                                                       : lookups::GetDesTara(basic::CInt(basic::Val(text(0))),
                                                                             basic::CInt(basic::Val(text(8)))));
        break;
    }
    // Runs after the switch, so that it sees the descriptions just set for fields 0 and 1.
    if (index <= 2)
        gate();
}

void CONFOPR::LoadKey()
{
    const auto stored = LoadLayoutKey(Msk1[0]->Text(), Msk1[1]->Text(), Msk1[2]->Text());
    if (!stored) {
        selectKind(0);
        return;
    }
    if (!stored->kind)
        return;
    // Must precede the codes, since selectKind empties fields 3 to 9. Code i then goes to field 3
    // + i: codes[0] to Msk1[3], codes[6] to Msk1[9]. Empty codes are passed over.
    selectKind(static_cast<int>(*stored->kind));
    for (int i = 0; i < 7; ++i)
        if (!stored->codes[size_t(i)].isEmpty())
            Msk1[3 + i]->setText(stored->codes[size_t(i)]);
}

void CONFOPR::Command3_Click(int index)
{
    const auto fail = [](const QString& text) { ui::MsgBox(text, ui::mb::Critical, QStringLiteral("Errore")); };
    switch (index) {
    case 0: {
        int model = 0;
        for (int i = 0; i < 6; ++i)
            if (Option1[i]->isChecked())
                model = i;
        if (!SaveKeyboardModel(Msk1[0]->Text(), Msk1[1]->Text(), model))
            fail(QStringLiteral("Errore durante il salvataggio della tastiera"));
        break;
    }
    case 3: ClearMask(); break;
    case 4: close(); break;
    case 5: {
        // The option's number is cast straight to FixedKeyKind, so the order of Option2 and the
        // values of that type must stay in step.
        LayoutKey key{Msk1[0]->Text(), Msk1[1]->Text(), Msk1[2]->Text(), static_cast<FixedKeyKind>(selectedKind()), {}};
        // All seven codes are taken whatever the kind; those of the other kinds are normally empty
        // because selectKind cleared and disabled their fields.
        for (int i = 0; i < 7; ++i)
            key.codes[size_t(i)] = Msk1[3 + i]->Text();
        // A refusal text stops the save and is shown as it stands; the general error text is left
        // for a save that fails.
        const QString refusal = LayoutKeyRefusal(key);
        if (!refusal.isEmpty())
            fail(refusal);
        else if (!SaveLayoutKey(key))
            fail(QStringLiteral("Errore durante l'inserimento del tasto"));
        break;
    }
    case 6: DeleteLayoutKey(Msk1[0]->Text(), Msk1[1]->Text(), Msk1[2]->Text()); break;
    default: break;
    }
}

}  // namespace talvero::keys
