/*
 * Defines the keys of an operator keyboard together with the keyboard's type and its check-box
 * options. One lookup list serves all fields: gotFocus() fills it for the current field and a
 * click writes the code back. changed() looks up descriptions, loads the options for a scale and
 * the definition for a key, and enables the one frame that fits the key's function. Command2_Click
 * builds an OperatorKey from the fields of that function and stores the key first, then the
 * keyboard.
 */
#include "masters/keys/forms/KEYOPER.h"

#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/ListFillers.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/lookups/DescriptionLookups.h"
#include "masters/keys/OperatorKeyboard.h"
#include "masters/keys/forms/KeyFormKit.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvero::keys {

using common::ArrayName;

namespace {
// The check boxes row by row as the window shows them, by option number.
const int kOptionRows[5][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, -1, -1}, {10, 11, 12, -1}, {13, 14, 15, -1}};
}  // namespace

KEYOPER::KEYOPER(QWidget* parent) : QDialog(parent)
{
    SetUpKeyDialog(*this, QStringLiteral("KEYOPER"), QStringLiteral("Configurazione tastiera operatore"));
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    outer->addLayout(left, 3);
    // Returns the row's widgets as well as storing them, because two of the rows below are hidden
    // after they are built.
    const auto row = [this](QGridLayout& grid, int r, const char* caption, int field, int digits, int label) {
        const CodeRow c = AddCodeRow(grid, r, QString::fromUtf8(caption), ArrayName("Msk1", field), digits,
                                     label < 0 ? QString() : ArrayName("Label2", label));
        Msk1[field] = c.field;
        if (label >= 0)
            Label2[label] = c.description;
        return c;
    };
    auto* head = new QGridLayout;
    row(*head, 0, "Reparto", 0, 4, 0);
    row(*head, 1, "Bilancia", 1, 2, 1);
    row(*head, 2, "Tastiera", 2, 1, 2);
    left->addLayout(head);
    auto* frame2 = new QGroupBox(QStringLiteral("Configurazione"), this);
    auto* options = new QGridLayout(frame2);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c)
            if (const int n = kOptionRows[r][c]; n >= 0) {
                // The option number, not the grid position, selects slot and caption; -1 leaves a
                // cell empty. Option 10, for example, stands at row 3, column 0. Each number from
                // 0 to 15 must occur once, since later loops use all sixteen boxes.
                Check1[n] = common::NamedCheck(frame2, ArrayName("Check1", n), OperatorOptionCaptions()[size_t(n)]);
                options->addWidget(Check1[n], r, c);
            }
    left->addWidget(frame2);
    auto* frame1 = new QGroupBox(QStringLiteral("Definizione"), this);
    auto* definition = new QVBoxLayout(frame1);
    auto* keyGrid = new QGridLayout;
    row(*keyGrid, 0, "Tasto", 3, 3, -1);
    row(*keyGrid, 1, "Funzione", 4, 2, 3);
    definition->addLayout(keyGrid);
    const char* frames[4] = {"Tasto fisso", "Tasto operatore", "Tasto tara", "Tasto reparto"};
    // The order of the frames matters: changed() enables frame i for the key kind with value i +
    // 1.
    for (int i = 0; i < 4; ++i) {
        Frame3[i] = new QGroupBox(QString::fromUtf8(frames[i]), frame1);
        Frame3[i]->setObjectName(ArrayName("Frame3", i));
        definition->addWidget(Frame3[i]);
    }
    auto* fixed = new QGridLayout(Frame3[0]);
    const CodeRow hiddenNormal = row(*fixed, 0, "Reparto", 5, 4, 4);
    row(*fixed, 1, "PLU", 6, 6, 5);
    const CodeRow hiddenShift = row(*fixed, 2, "Reparto", 7, 4, 6);
    row(*fixed, 3, "PLU", 8, 6, 7);
    // The departments of a fixed key are not typed here, since saving takes the window's
    // department for both layers. The hidden fields must still exist, because clearing and loading
    // write to them.
    for (const CodeRow& hidden : {hiddenNormal, hiddenShift})
        for (QWidget* w : std::initializer_list<QWidget*>{hidden.caption, hidden.field, hidden.description})
            w->hide();
    auto* oper = new QGridLayout(Frame3[1]);
    row(*oper, 0, "Operatore", 9, 2, 8);
    auto* tare = new QGridLayout(Frame3[2]);
    row(*tare, 0, "Tara", 10, 2, 9);
    auto* dep = new QGridLayout(Frame3[3]);
    row(*dep, 0, "Reparto", 11, 4, 10);
    left->addWidget(frame1);
    auto* bottom = new QHBoxLayout;
    QPushButton* rowButtons[3] = {};
    common::MakeButtonRow(
        this, rowButtons, "Command1_row", {"&Stampa", "A&nnulla", "&Esci"}, [this](int i) { Command1_Click(i + 2); },
        bottom);
    // Button i of this row is command i + 2, so "&Esci" is command 4. Object names follow the
    // command numbers and replace those given by the helper.
    for (int i = 0; i < 3; ++i) {
        Command1[i + 2] = rowButtons[i];
        rowButtons[i]->setObjectName(ArrayName("Command1", i + 2));
    }
    left->addLayout(bottom);
    auto* right = new QVBoxLayout;
    ListView1 = ReportList(this, QStringLiteral("ListView1"));
    right->addWidget(ListView1, 1);
    auto* listButtons = new QHBoxLayout;
    common::MakeButtonRow(
        this, Command2, "Command2", {"&Inserisci", "&Cancella"}, [this](int i) { Command2_Click(i); }, listButtons);
    right->addLayout(listButtons);
    outer->addLayout(right, 2);
    resize(900, 640);

    // Connected before ClearMask, and with all twelve fields in place, because the handlers index
    // the arrays directly.
    for (int i = 0; i < 12; ++i) {
        connect(Msk1[i], &common::MaskEdBox::Change, this, [this, i] { changed(i); });
        connect(Msk1[i], &common::MaskEdBox::GotFocus, this, [this, i] { gotFocus(i); });
    }
    connect(ListView1, &common::ListView::ItemClick, this, [this](QTreeWidgetItem* item) {
        if (item)
            Msk1[current_]->setText(item->text(0));
    });
    ClearMask();
    common::CenterOnOwnerOrScreen(*this, parent);
}

qint64 KEYOPER::value(int index) const { return static_cast<qint64>(basic::Val(Msk1[index]->Text())); }

// The definition frames stay disabled until a function in field 4 selects one of them.
void KEYOPER::ClearMask()
{
    for (common::MaskEdBox* f : Msk1)
        f->setText(QString());
    for (QLabel* l : Label2)
        l->clear();
    for (QCheckBox* c : Check1)
        c->setChecked(false);
    for (QGroupBox* f : Frame3)
        f->setEnabled(false);
}

// The list is emptied first, so a field without a lookup, or one whose department is missing,
// shows no codes from the field before. A click on the list goes to current_, which has to match
// what is listed.
void KEYOPER::gotFocus(int index)
{
    current_ = index;
    ListView1->clearItems();
    ListView1->clearColumns();
    const int16_t dep = basic::CInt(value(0));
    switch (index) {
    case 0:
    case 11: common::CaricaListaReparti(*ListView1, QString()); break;
    case 1: common::CaricaListaBilancia(*ListView1, dep > 0 ? dep : 0); break;
    case 2: common::CaricaListaKeyboard(*ListView1); break;
    case 3:
        // Either a department or a scale is enough to list the defined keys; the other one is
        // passed on as it is.
        if (value(0) > 0 || value(1) > 0)
            common::CaricaListaRKeyDef(*ListView1, dep, basic::CInt(value(1)));
        break;
    case 4: common::CaricaListaKeyType(*ListView1); break;
    // Articles come from the department in field 0 for both layers, in line with how a fixed key
    // is saved.
    case 6:
    case 8:
        if (dep > 0)
            common::CaricaListaPlu(*ListView1, dep, QString(), nullptr);
        break;
    case 9: common::CaricaListaOper(*ListView1); break;
    case 10:
        if (dep > 0)
            common::CaricaListaTare(*ListView1, dep);
        break;
    default: break;
    }
}

void KEYOPER::changed(int index)
{
    const QString text = Msk1[index]->Text();
    switch (index) {
    case 0: Label2[0]->setText(lookups::GetDesRep(text, 0)); break;
    case 1:
        // The keyboard type and the options are loaded only for a scale number above 0. The
        // department is read from field 0 at this moment, so it should be entered before the
        // scale.
        if (value(1) > 0) {
            Label2[1]->setText(lookups::GetDesBil(basic::CInt(value(1))));
            Msk1[2]->setText(LoadKeyType(text));
            // Options are found by caption, the same texts under which Command2_Click stores them.
            // When nothing is loaded the boxes keep their state.
            if (const auto options = LoadOperatorOptions(Msk1[0]->Text(), text))
                for (int n = 0; n < 16; ++n)
                    Check1[n]->setChecked(options->at(OperatorOptionCaptions()[size_t(n)]));
        }
        break;
    case 2:
        Label2[2]->setText(text.trimmed().isEmpty() ? QString() : lookups::GetDesKeyboard(basic::CInt(value(2))));
        break;
    case 3: {
        // Clears the function and every code field first, so nothing of the previous key remains
        // when the new one is not stored or the number is blank.
        for (int i = 4; i <= 11; ++i)
            Msk1[i]->setText(QString());
        if (text.trimmed().isEmpty())
            break;
        if (const auto key = LoadOperatorKey(Msk1[0]->Text(), Msk1[1]->Text(), text)) {
            Msk1[4]->setText(QString::number(key->keyType));
            // A code of 0 or less means there is none, and its field stays empty instead of
            // showing 0.
            const auto code = [&](int field, qint64 v) {
                if (v > 0)
                    Msk1[field]->setText(QString::number(v));
            };
            switch (KindOfKeyType(key->keyType)) {
            case OperatorKeyKind::FixedPlu:
                // The four codes go to fields 5 to 8 as department, article, department, article.
                // Codes 5, 120, 5, 340 put 120 in field 6 and 340 in field 8, while the two 5s go
                // to the hidden fields.
                for (int i = 0; i < 4; ++i)
                    code(5 + i, key->codes[size_t(i)]);
                break;
            case OperatorKeyKind::Operator: code(9, key->codes[0]); break;
            case OperatorKeyKind::Tare: code(10, key->codes[0]); break;
            case OperatorKeyKind::Department: code(11, key->codes[0]); break;
            case OperatorKeyKind::None: break;
            }
        }
        break;
    }
    case 4: {
        if (text.trimmed().isEmpty()) {
            Label2[3]->clear();
            break;
        }
        Label2[3]->setText(lookups::GetDesKeyType(text));
        // Kind 1 enables Frame3[0], kind 4 enables Frame3[3], and a kind outside 1 to 4 disables
        // all four. The numeric values of OperatorKeyKind are thus tied to the order of the
        // frames.
        const int kind = static_cast<int>(KindOfKeyType(value(4)));
        for (int i = 0; i < 4; ++i)
            Frame3[i]->setEnabled(kind == i + 1);
        break;
    }
    case 5:
    // Label numbers do not run with the field numbers: field 5 writes label 4, field 7 label 6 and
    // field 11 label 10.
    case 7:
    case 11: Label2[index == 5 ? 4 : index == 7 ? 6 : 10]->setText(lookups::GetDesRep(text, 0)); break;
    case 6:
    case 8:
        // The article is looked up in the window's department; without one the description is
        // blank.
        Label2[index == 6 ? 5 : 7]->setText(value(0) > 0 ? lookups::GetDesPlu(int32_t(value(0)), int32_t(value(index)))
                                                         : QString());
        break;
    case 9: Label2[8]->setText(value(9) > 0 ? lookups::GetDesOpe(basic::CInt(value(9))) : QString()); break;
    case 10:
        // A tare needs both the department and its own number above 0, otherwise the description
        // is emptied.
        Label2[9]->setText(value(0) > 0 && value(10) > 0
                               ? lookups::GetDesTara(basic::CInt(value(0)), basic::CInt(value(10)))
                               : QString());
        break;
    }
}

void KEYOPER::Command2_Click(int index)
{
    if (index != 0)
        return;
    // Without a function there is no key kind to build, so the focus goes back to the key number
    // and nothing is stored.
    if (Msk1[4]->Text().trimmed().isEmpty()) {
        Msk1[3]->setFocus();
        return;
    }
    // The codes start at 0, and a function of kind None leaves them so.
    OperatorKey key{Msk1[0]->Text(), Msk1[1]->Text(), Msk1[3]->Text(), value(4), {}};
    switch (KindOfKeyType(key.keyType)) {
    // The window's department is written for both layers. Department 5 with articles 120 and 340
    // gives 5, 120, 5, 340, the order in which changed() spreads the codes again.
    case OperatorKeyKind::FixedPlu: key.codes = {value(0), value(6), value(0), value(8)}; break;
    case OperatorKeyKind::Operator: key.codes = {value(9), 0, 0, 0}; break;
    case OperatorKeyKind::Tare: key.codes = {value(10), 0, 0, 0}; break;
    case OperatorKeyKind::Department: key.codes = {value(11), 0, 0, 0}; break;
    case OperatorKeyKind::None: break;
    }
    std::map<QString, bool> options;
    // All sixteen boxes go into the map, unchecked ones as false, so the stored set does not
    // depend on which were touched.
    for (int n = 0; n < 16; ++n)
        options[OperatorOptionCaptions()[size_t(n)]] = Check1[n]->isChecked();
    // The key's own refusal comes first; the missing keyboard is reported only when the key itself
    // is accepted. Any refusal keeps both the key and the keyboard from being stored.
    QString refusal = OperatorKeyRefusal(key);
    if (refusal.isEmpty() && Msk1[2]->Text().trimmed().isEmpty())
        refusal = QStringLiteral("Indicare la tastiera");
    if (!refusal.isEmpty()) {
        ui::MsgBox(refusal, ui::mb::Critical, QStringLiteral("Errore"));
    } else if (!SaveOperatorKey(key)) {
        ui::MsgBox(QStringLiteral("Errore durante l'inserimento del tasto"), ui::mb::Critical,
                   QStringLiteral("Errore"));
    } else {
        // Reached only once the key is stored, so a failed key leaves the keyboard's type and
        // options as they were.
        SaveOperatorKeyboard(key.department, key.scale, Msk1[2]->Text(), options);
        ui::MsgBox(QStringLiteral("Tasto inserito"), ui::mb::Information, QStringLiteral("Messaggio di servizio"));
    }
    // After success, refusal or failure alike the focus returns to the key number, ready for the
    // next key or a correction.
    Msk1[3]->setFocus();
}

void KEYOPER::Command1_Click(int index)
{
    if (index == 4)
        close();
}

}  // namespace talvero::keys
