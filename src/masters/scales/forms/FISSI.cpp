/*
 * Lets an operator assign a function to one key of a scale keyboard: a PLU, a department, an
 * operator or a tare. Control runs in stages: the scale code opens the department, the department
 * opens the keyboard type and the key code, and the key code reads the stored key and shows its
 * function type. Each lookup button in Command1_Click() has a counterpart for typed codes in
 * MaskEdBox1_LostFocus(), so a change to one path usually needs the same change in the other.
 * KeyExists and KeyChanged carry the state from these steps to store(), which writes the key,
 * while DataChanged only decides whether leaving asks to save.
 */
#include "masters/scales/forms/FISSI.h"

#include "common/ErrorBox.h"
#include "state/CurrentUser.h"
#include "common/forms/ButtonRow.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/FFind.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/Twips.h"
#include "db/ErrorMap.h"
#include "db/Sql.h"
#include "masters/scales/FixedKeys.h"
#include "masters/frame/forms/TableWindowKit.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace talvero::scales {

using common::ArrayName;
using common::PlaceTwips;

namespace {

const QString kNoKeyboard = QStringLiteral("Tastiera");
const QString kServiceTitle = QStringLiteral("Messaggio di servizio");

void Message(const QString& text) { ui::MsgBox(text, ui::mb::OKOnly | ui::mb::Information, kServiceTitle); }

// The filter is appended as plain text, so the statement passed in must already end in a WHERE
// condition that a further AND can follow. AllDepartments() has no condition of its own and
// therefore uses the whereIn() form.
QString DepartmentsOf(const QString& sql) { return sql + settings::userDepartments().andIn(); }

QString AllDepartments()
{
    return QStringLiteral("SELECT CodRep as Codice, DesRep as Descrizione FROM Reparti")
        + settings::userDepartments().whereIn();
}

// A database error of a field check or an adaptation: its box, and the window stays as it is.
template <typename Step>
void Guarded(const char* procedure, Step step)
{
    try {
        // A return inside the step leaves only the lambda, so callers use it to stop early on a
        // cancelled choice. Exceptions that are not a BasicError pass through to the caller.
        step();
    } catch (const basic::BasicError& e) {
        // The "no current record" error is swallowed without a box, as an empty result; other
        // database errors are shown under the procedure's name.
        if (e.number() != db::err::NoCurrentRecord)
            common::Show(common::ErrorBoxForm::ProcedureErrorBlank(), QString::fromLatin1(procedure), e);
    }
}

}  // namespace

FISSI::FISSI(QWidget* parent) : QDialog(parent, common::NoControlBoxFlags)
{
    setObjectName(QStringLiteral("FISSI"));
    common::ApplyDialogLook(*this);
    setWindowTitle(QStringLiteral("Configurazione tastiera operatore"));
    setFixedSize(common::Twips(6840), common::Twips(5235 - 405));
    QStyle* look = style();
    // The lambdas below fill the member arrays by index, and the handlers dereference those
    // entries without a null check. An index must therefore be created here before any handler
    // uses it.
    auto lookup = [&](QWidget* parentWidget, int index, int left, int top) {
        Command1[index] = common::NamedButton(parentWidget, ArrayName("Command1", index), QString());
        Command1[index]->setIcon(look->standardIcon(QStyle::SP_FileDialogContentsView));
        PlaceTwips(*Command1[index], left, top, 330, 285);
        connect(Command1[index], &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
    };
    auto field = [&](QWidget* parentWidget, int index, const char* mask, int left, int top, int width) {
        MaskEdBox1[index] = common::NamedMaskField(parentWidget, ArrayName("MaskEdBox1", index));
        MaskEdBox1[index]->setMask(QString::fromLatin1(mask));
        PlaceTwips(*MaskEdBox1[index], left, top, width, 285);
        connect(MaskEdBox1[index], &common::MaskEdBox::Change, this, [this, index] {
            // Only a non-empty text marks the window as edited; emptying a field does not by
            // itself bring up the question on leaving.
            if (!MaskEdBox1[index]->Text().isEmpty())
                DataChanged = true;
        });
        connect(MaskEdBox1[index], &common::MaskEdBox::LostFocus, this, [this, index] { MaskEdBox1_LostFocus(index); });
    };
    auto label = [&](QWidget* parentWidget, int index, int left, int top, int width) {
        Label10[index] = common::NamedLabel(parentWidget, ArrayName("Label10", index), QString());
        Label10[index]->setFrameShape(QFrame::Panel);
        Label10[index]->setFrameShadow(QFrame::Sunken);
        PlaceTwips(*Label10[index], left, top, width, 285);
    };
    auto caption = [&](QWidget* parentWidget, const char* text, int left, int top, bool bold = false) {
        QLabel* c = new QLabel(QString::fromUtf8(text), parentWidget);
        if (bold) {
            QFont font = c->font();
            font.setBold(true);
            font.setPointSizeF(9.75);
            c->setFont(font);
        }
        c->adjustSize();
        c->move(common::Twips(left), common::Twips(top) + 2);
    };

    // A caption, its lookup button, its field and the description beside it, on one line.
    struct Columns {
        int caption, lookup, field, fieldWidth, label, labelWidth;
    };
    // Positions in twips: `top` serves the rows placed directly on the window, `framed` the rows
    // inside Frame1 and Frame2, where they count from the frame's corner.
    const Columns top{120, 1980, 2340, 705, 3060, 3705}, framed{240, 1080, 1440, 840, 2295, 4335};
    auto row = [&](QWidget* parentWidget, const Columns& c, const char* text, int lookupIndex, int fieldIndex,
                   const char* mask, int labelIndex, int y) {
        caption(parentWidget, text, c.caption, y);
        lookup(parentWidget, lookupIndex, c.lookup, y);
        field(parentWidget, fieldIndex, mask, c.field, y, c.fieldWidth);
        label(parentWidget, labelIndex, c.label, y, c.labelWidth);
    };

    row(this, top, "Bilancia", 0, 0, "##", 0, 0);
    // Button, field and label numbers of one row need not agree. This department row has button 8,
    // field 7 and label 8, while the row in Frame2 has button 7, field 1 and label 6.
    row(this, top, "Reparto", 8, 7, "####", 8, 315);
    caption(this, "Tipo Tastiera", 120, 630);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    PlaceTwips(*Combo1, 1980, 630, 4785, 330);
    for (const char* model :
         {"T144 - Vendita Assistita/Preconfezionamento W6 QVR", "T96 - Vendita Assistita/Preconfezionamento W6 ZD",
          "T83 - Vendita Assistita/Preconfezionamento W6 Y5", "T100 - Vendita Assistita/Preconfezionamento W6 QV",
          "T79 - Vendita Assistita/Preconfezionamento TOVA Compatta",
          "T98 - Vendita Assistita/Preconfezionamento TOVA Banco"})
        Combo1->addItem(QString::fromUtf8(model));
    // Adding the first item to an empty combo selects it, so the placeholder has to be written
    // after the items. keyboardChosen() compares against exactly this text.
    Combo1->setEditText(kNoKeyboard);
    connect(Combo1, &QComboBox::editTextChanged, this, [this] {
        Command1[1]->setEnabled(true);
        MaskEdBox1[2]->setEnabled(true);
    });
    caption(this, "Codice", 120, 990);
    lookup(this, 1, 1980, 990);
    field(this, 2, "##", 2340, 990, 750);
    caption(this, "Tipo Funzione", 120, 1305);
    lookup(this, 6, 1980, 1305);
    label(this, 5, 2340, 1305, 4425);

    Frame1 = new QGroupBox(QStringLiteral("PLU"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    QFont bold = Frame1->font();
    bold.setBold(true);
    Frame1->setFont(bold);
    PlaceTwips(*Frame1, 45, 1665, 6720, 2175);
    caption(Frame1, "Tasto normale", 120, 200, true);
    row(Frame1, framed, "Reparto", 2, 3, "####", 1, 495);
    row(Frame1, framed, "PLU", 3, 4, "######", 2, 810);
    caption(Frame1, "Tasto shift", 120, 1140, true);
    row(Frame1, framed, "Reparto", 4, 5, "####", 3, 1440);
    row(Frame1, framed, "PLU", 5, 6, "######", 4, 1755);

    Frame2 = new QGroupBox(QStringLiteral("Reparto"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFont(bold);
    PlaceTwips(*Frame2, 45, 3915, 6720, 600);
    row(Frame2, framed, "Reparto", 7, 1, "####", 6, 225);
    // The children inherit the bold font of their frame, so it is taken off again one by one. The
    // two headings "Tasto normale" and "Tasto shift" are bold at 9.75 points, above the 9.5 limit,
    // and so keep it.
    for (QWidget* inner : Frame1->findChildren<QWidget*>() + Frame2->findChildren<QWidget*>()) {
        QFont plain = inner->font();
        if (!plain.bold() || plain.pointSizeF() < 9.5) {
            plain.setBold(false);
            inner->setFont(plain);
        }
    }

    common::MakeButtonRow(this, Command2, "Command2", {"&Inserisci", "&Cancella", "&Esci", "A&nnulla", "&Stampa"},
                          [this](int i) { Command2_Click(i); });
    // Indexed by button, not by screen order: from left to right the window shows buttons 0, 1, 4,
    // 3 and 2, so "&Stampa" stands third and "&Esci" last.
    const int lefts[5] = {45, 1395, 5445, 4095, 2745};
    for (int i = 0; i < 5; ++i)
        PlaceTwips(*Command2[i], lefts[i], 4590, 1320, 600);
    // Replaces the height set at the top: 4590 + 600 + 60 = 5250 twips, which leaves 60 twips
    // under the button row.
    setFixedHeight(common::Twips(4590 + 600 + 60));

    // Form_Load.
    Command2[0]->setEnabled(false);
    Command2[1]->setEnabled(false);
    for (QGroupBox* frame : {Frame1, Frame2}) {
        frame->hide();
        frame->setEnabled(false);
    }
    // What depends on an earlier choice starts locked: the department lookup waits for a scale,
    // the keyboard and key code for a department, and the function type for a key code.
    Combo1->setEnabled(false);
    Command1[1]->setEnabled(false);
    MaskEdBox1[2]->setEnabled(false);
    Command1[6]->setEnabled(false);
    Command1[8]->setEnabled(false);
    KeyExists = false;
}

QString FISSI::text(int index) const { return MaskEdBox1[index]->Text(); }
void FISSI::setText(int index, const QString& value) { MaskEdBox1[index]->setText(value); }

FixedKeyFields FISSI::fields() const
{
    // The values are positional and do not follow the field numbers: scale, department, keyboard,
    // key code, function type, normal department and PLU, shift department and PLU, and last the
    // department of a department key. Reordering them would store values under the wrong meaning.
    return {text(0), text(7), Combo1->currentText(), text(2), Label10[5]->text(), text(3), text(4), text(5),
            text(6), text(1)};
}

// Any text but the placeholder counts as a choice, including one typed by hand, because the combo
// is editable.
bool FISSI::keyboardChosen() { return Combo1->currentText() != kNoKeyboard; }

// Each case runs one lookup. An empty row text means nothing was picked, and the case then returns
// before touching any field. After a pick it fills the field and its description, drops what
// depended on the old value and unlocks the next step.
void FISSI::Command1_Click(int index)
{
    ui::HourglassScope hourglass;
    Guarded("Commnad1_Click", [&] {
        auto choose = [this](const QString& sql) { return common::ShowFFind(this, sql, QStringLiteral("Fissi")); };
        switch (index) {
        case 0: {
            const common::ListRow row =
                choose(QStringLiteral("SELECT CODBIL as Codice, DESBIL as Descrizione FROM Bilance"));
            if (row.text().isEmpty())
                return;
            setText(0, row.text());
            Label10[0]->setText(row.subItem(1));
            MaskEdBox1[7]->setEnabled(true);
            // Departments are tied to a scale through BilRep, so a code entered for the previous
            // scale may not belong to the new one.
            setText(7, QString());
            Command1[8]->setEnabled(true);
            break;
        }
        case 8: {
            // Offers only the departments associated with the chosen scale, narrowed further by
            // the departments of the logged-in user.
            const common::ListRow row = choose(
                DepartmentsOf(db::Sql("SELECT CodRep as Codice, DesRep as Descrizione FROM BilRep WHERE CodBil= %1")
                                  .number(text(0))));
            if (row.text().isEmpty())
                return;
            setText(7, row.text());
            Label10[8]->setText(row.subItem(1));
            Combo1->setEnabled(true);
            MaskEdBox1[2]->setEnabled(true);
            setText(2, QString());
            Command1[1]->setEnabled(true);
            break;
        }
        case 1: {
            if (!keyboardChosen()) {
                Message(QStringLiteral("Selezionare il tipo di tastiera della bilancia"));
                return;
            }
            const common::ListRow row =
                choose(db::Sql("SELECT COD AS Codice,CODBILancia AS Descrizione, DescFunzione as "
                               "Tipo FROM FissiFunzione WHERE CodBilancia =  %1   AND CodReparto= %2")
                           .number(text(0))
                           .number(text(7)));
            if (row.text().isEmpty())
                return;
            setText(2, row.text());
            // The key is read again by scale, department and code, since the list row supplies
            // only the code here. Without a stored kind the flags and the function type stay as
            // they were.
            if (const auto kind = StoredKeyKind(text(0), text(7), text(2))) {
                setKind(*kind);
                Command1[6]->setEnabled(true);
                KeyExists = true;
                // A key picked from the list counts as changed at once, so a store rewrites it
                // even without further edits. keyCodeLeft() does not set this flag itself for a
                // typed code.
                KeyChanged = true;
            }
            break;
        }
        case 6: {
            const common::ListRow row = choose(QStringLiteral(
                "SELECT Cod as Codice, DescFunzione as Descrizione, Valore as ValoreS FROM TipiFunzione"));
            if (row.text().isEmpty())
                return;
            setKind(row.subItem(1));
            KeyChanged = true;
            break;
        }
        case 2:
        case 4: {
            // One branch serves both layers. Index 2 fills fields 3 and 4, labels 1 and 2 and
            // unlocks button 3; index 4 fills fields 5 and 6, labels 3 and 4 and unlocks button 5.
            const bool shift = index == 4;
            const common::ListRow row = choose(AllDepartments());
            if (row.text().isEmpty())
                return;
            setText(shift ? 5 : 3, row.text());
            Label10[shift ? 3 : 1]->setText(row.subItem(1));
            // The PLU belonged to the previous department, so it goes back to 0 and its
            // description is cleared.
            setText(shift ? 6 : 4, QStringLiteral("0"));
            Label10[shift ? 4 : 2]->clear();
            Command1[shift ? 5 : 3]->setEnabled(true);
            if (shift) {  // the shift layer then wants its PLU before a store
                Command2[0]->setEnabled(false);
                KeyChanged = true;
            }
            break;
        }
        case 3:
        case 5: {
            const bool shift = index == 5;
            // The PLU list is read for one department, so without one there is nothing to select
            // from.
            const QString department = text(shift ? 5 : 3).trimmed();
            if (department.isEmpty()) {
                Message(QStringLiteral("Selezionare un reparto"));
                return;
            }
            const common::ListRow row =
                choose(db::Sql("SELECT CODPLU as Codice, DESPLU as Descrizione FROM PLU WHERE CODREP = %1")
                           .number(department));
            if (row.text().isEmpty())
                return;
            setText(shift ? 6 : 4, row.text());
            // Only the part before the first bar is shown: "Pane|casereccio" gives "Pane", and a
            // description without a bar is shown whole.
            Label10[shift ? 4 : 2]->setText(row.subItem(1).section(QLatin1Char('|'), 0, 0));
            KeyChanged = true;
            Command2[0]->setEnabled(true);
            break;
        }
        case 7: {
            const common::ListRow row = choose(AllDepartments());
            if (row.text().isEmpty())
                return;
            setText(1, row.text());
            Label10[6]->setText(row.subItem(1));
            Command2[0]->setEnabled(true);
            Command2[1]->setEnabled(true);
            break;
        }
        default: break;
        }
    });
}

// Does for typed codes what Command1_Click() does for picked ones: it looks up the description and
// unlocks or locks what follows.
void FISSI::MaskEdBox1_LostFocus(int index)
{
    Guarded("MaskEdBox1_LostFocus", [&] {
        switch (index) {
        case 0:
            if (text(0).trimmed().isEmpty()) {
                Frame1->hide();
                Frame2->hide();
                Combo1->setEnabled(false);
                Command1[8]->setEnabled(false);
            } else if (const auto name =
                           db::SelectField(db::Sql("SELECT DESBIL AS Descrizione FROM Bilance WHERE CODBIL= %1")
                                               .number(text(0).trimmed()),
                                           QStringLiteral("Descrizione"))) {
                Label10[0]->setText(name->toString());
                Command1[8]->setEnabled(true);
                MaskEdBox1[7]->setEnabled(true);
            } else {
                // An unknown scale code takes the department with it and locks both its field and
                // its lookup, so the later steps cannot start from a scale that does not exist.
                setText(7, QString());
                MaskEdBox1[7]->setEnabled(false);
                Command1[8]->setEnabled(false);
            }
            break;
        case 7:
            if (text(7).isEmpty())
                break;
            Label10[8]->setText(KeyDepartmentDescription(text(7)));
            // A department the logged-in user may not see opens nothing further.
            if (!settings::userDepartments().in().isEmpty() && Label10[8]->text().isEmpty())
                break;
            // For a user without a department filter this is reached even when the code has no
            // description; only a filtered user is stopped above.
            Command1[1]->setEnabled(true);
            Combo1->setEnabled(true);
            MaskEdBox1[2]->setEnabled(true);
            setText(2, QString());
            break;
        case 2: keyCodeLeft(); break;
        case 3: layerDepartmentLeft(false); break;
        case 5: layerDepartmentLeft(true); break;
        case 4: layerPluLeft(false); break;
        case 6: layerPluLeft(true); break;
        case 1:
            if (text(1).isEmpty())
                break;
            Label10[6]->setText(KeyDepartmentDescription(text(1)));
            // Leaving the field with any text marks the key as changed, whether or not the text
            // was edited.
            KeyChanged = true;
            Command2[1]->setEnabled(true);
            Command2[0]->setEnabled(true);
            break;
        default: break;
        }
    });
}

// Reads the key for the current scale, department and code, and so decides whether a later store
// inserts or updates. An empty code clears KeyChanged, which keeps store() from writing.
void FISSI::keyCodeLeft()
{
    if (text(2).trimmed().isEmpty()) {
        Command1[6]->setEnabled(false);
        Label10[6]->clear();
        KeyChanged = false;
        return;
    }
    if (!keyboardChosen()) {
        Message(QStringLiteral("Selezionare il tipo di tastiera"));
        return;
    }
    Command1[6]->setEnabled(true);
    if (text(0).trimmed().isEmpty() || text(7).trimmed().isEmpty())
        return;  // no scale or department to read the key of
    const auto kind = StoredKeyKind(text(0), text(7), text(2));
    Command2[1]->setEnabled(true);
    // A code without a stored kind is a new key. KeyExists goes false so that the store inserts,
    // and Pulisci_Tasto() runs after setKind() so that the frames end up locked until a function
    // type is picked.
    if (!kind) {
        KeyExists = false;
        setKind(QString());
        Pulisci_Tasto();
        return;
    }
    setKind(*kind);
    KeyExists = true;
}

// Setting the label is not enough, because the frames below depend on the kind. The same non-empty
// kind is applied again on purpose: moving from one PLU key to another leaves the label unchanged,
// yet the new key's layers still have to be read. Only empty over empty does nothing.
void FISSI::setKind(const QString& kind)
{
    const bool changed = Label10[5]->text() != kind;
    Label10[5]->setText(kind);
    if (changed || !kind.isEmpty())
        Imposta_Tipo_Funzione(kind);
}

void FISSI::Imposta_Tipo_Funzione(const QString& kind)
{
    // A kind that maps to no editor kind leaves the frames and buttons as they are.
    const auto editorKind = EditorKeyKind(kind);
    if (!editorKind)
        return;
    switch (*editorKind) {
    case keys::FixedKeyKind::Plu: {
        Frame1->show();
        Frame1->setEnabled(true);
        Frame2->setEnabled(false);
        Command1[2]->setEnabled(true);
        Command1[3]->setEnabled(true);
        const auto type = db::SelectField(
            db::Sql("SELECT CodTip as Tipo FROM BILANCE WHERE Codbil= %1").number(text(0)), QStringLiteral("Tipo"));
        // The shift layer is opened only for scales whose type is W6. For any other type, or when
        // the scale is not found, its two lookups and two fields are locked and only the normal
        // layer can be edited.
        if (type && type->toString() == QLatin1String("W6")) {
            Command1[4]->setEnabled(true);
            Command1[5]->setEnabled(true);
        } else {
            for (QWidget* w : {static_cast<QWidget*>(Command1[4]), static_cast<QWidget*>(MaskEdBox1[5]),
                               static_cast<QWidget*>(Command1[5]), static_cast<QWidget*>(MaskEdBox1[6])})
                w->setEnabled(false);
        }
        showLayers();
        break;
    }
    // These kinds need neither a PLU nor a department, so both frames go and the key can be stored
    // straight away. KeyChanged has to be set here because no further field will set it.
    case keys::FixedKeyKind::Operator:
    case keys::FixedKeyKind::Tare:
        for (QGroupBox* frame : {Frame1, Frame2}) {
            frame->hide();
            frame->setEnabled(false);
        }
        Command2[1]->setEnabled(true);
        Command2[0]->setEnabled(true);
        KeyChanged = true;
        break;
    case keys::FixedKeyKind::Department:
        Frame2->show();
        Frame2->setEnabled(true);
        Command1[7]->setEnabled(true);
        MaskEdBox1[1]->setEnabled(true);
        Frame1->setEnabled(false);
        // Without a stored department the field keeps its present text, so the operator's entry
        // for a new key is not overwritten.
        if (const auto department = StoredKeyDepartment(text(0), text(7), text(2))) {
            setText(1, *department);
            Label10[6]->setText(KeyDepartmentDescription(text(1)));
        }
        break;
    default: break;
    }
}

// Fills both layers from the stored key; without stored layers the fields keep what they show.
void FISSI::showLayers()
{
    const auto layers = StoredLayers(text(0), text(7), text(2));
    if (!layers)
        return;
    setText(3, layers->normalDepartment);
    setText(4, layers->normalPlu);
    setText(5, layers->shiftDepartment);
    setText(6, layers->shiftPlu);
    for (const bool shift : {false, true}) {
        const QString department = shift ? layers->shiftDepartment : layers->normalDepartment;
        const QString plu = shift ? layers->shiftPlu : layers->normalPlu;
        QLabel* departmentLabel = Label10[shift ? 3 : 1];
        QLabel* pluLabel = Label10[shift ? 4 : 2];
        // Department 0 stands for a layer without an assignment. Its codes stay visible as stored,
        // but the descriptions are cleared and the two lookups skipped.
        if (department == QLatin1String("0")) {
            departmentLabel->clear();
            pluLabel->clear();
            continue;
        }
        departmentLabel->setText(KeyDepartmentDescription(department));
        pluLabel->setText(KeyPluDescription(department, plu));
    }
}

void FISSI::layerDepartmentLeft(bool shift)
{
    const QString department = text(shift ? 5 : 3).trimmed();
    QLabel* departmentLabel = Label10[shift ? 3 : 1];
    if (department.isEmpty()) {
        setText(shift ? 6 : 4, QString());
        departmentLabel->clear();
        Label10[shift ? 4 : 2]->clear();
        return;
    }
    // The PLU is dropped before the department is checked, even when the department did not
    // change, because a PLU is only valid together with its department.
    setText(shift ? 6 : 4, QString());
    const QString name = KeyDepartmentDescription(department);
    if (name.isEmpty()) {
        // With the flag down store() writes nothing, so a key with an unknown department is not
        // saved.
        KeyChanged = false;
        return;
    }
    departmentLabel->setText(name);
    // The next step differs by layer: the normal one unlocks its PLU lookup, the shift one the
    // store button.
    KeyChanged = true;
    (shift ? static_cast<QWidget*>(Command2[0]) : static_cast<QWidget*>(Command1[3]))->setEnabled(true);
}

void FISSI::layerPluLeft(bool shift)
{
    const QString plu = text(shift ? 6 : 4).trimmed();
    const QString department = text(shift ? 5 : 3).trimmed();
    if (plu.isEmpty() || department.isEmpty())
        return;  // a PLU needs its layer's department
    // The PLU is searched by department and code together, so a code that exists only in another
    // department is refused.
    const auto name = db::SelectField(db::Sql("SELECT DESPLU AS Descrizione FROM Plu WHERE CODREP = %1 AND CODPLU= %2")
                                          .number(department)
                                          .number(plu),
                                      QStringLiteral("Descrizione"));
    if (!name) {
        Message(QStringLiteral("Codice PLU non valido"));
        setText(shift ? 6 : 4, QString());
        KeyChanged = false;
        return;
    }
    Label10[shift ? 4 : 2]->setText(name->toString().section(QLatin1Char('|'), 0, 0));
    KeyChanged = true;
    if (!shift)
        Command2[0]->setEnabled(true);
}

// Writes only when KeyChanged is set, with KeyExists telling an update from an insert. If the
// write is refused KeyExists stays as it was, so a retry of a new key is an insert again.
void FISSI::store()
{
    // A stored new key is then the key shown: a second store updates it.
    if (KeyChanged && Inserisci_Codice(fields(), KeyExists))
        KeyExists = true;
    DataChanged = false;
}

void FISSI::Command2_Click(int index)
{
    ui::HourglassScope hourglass;
    switch (index) {
    case 0: store(); break;
    case 1:
        if (text(2).isEmpty()) {
            Message(QStringLiteral("Nessun elemento selezionato"));
        } else if (ui::MsgBox(QStringLiteral("Confermare la cancellazione del dato selezionato ?"), ui::mb::YesNo,
                              QStringLiteral("Messaggio di Servizio"))
                   == ui::mb::Yes) {
            // The deletion reads its key from the widgets through fields(), so it has to run
            // before the mask is cleared.
            Cancella_Dati(fields());
            Pulisci_Maschera();
            Combo1->setEditText(kNoKeyboard);
            update();
        }
        DataChanged = false;
        break;
    case 2:
        if (DataChanged
            && ui::MsgBox(
                   QStringLiteral("Attenzione. Sono state apportate delle modifiche che non sono state salvate.\n"
                                  "Si desidera salvarle?"),
                   ui::mb::YesNo, QStringLiteral("Conferma"))
                == ui::mb::Yes)
            store();
        // The window closes whichever answer was given and whatever store() achieved; the result
        // code is 0 in each case.
        done(0);
        break;
    case 3:
        setText(0, QString());
        Pulisci_Maschera();
        break;
    case 4: {
        // The report is narrowed only when both codes are present. Key 12 on scale 3 gives
        // {fissi.CODbil} = 3 and {fissi.cod}='12', with the scale as a number and the key as
        // quoted text; otherwise the selection stays empty.
        const bool both = !text(2).trimmed().isEmpty() && !text(0).trimmed().isEmpty();
        const QString selection = both ? QStringLiteral("{fissi.CODbil} = ") + text(0)
                + QStringLiteral(" and {fissi.cod}='") + text(2) + QLatin1Char('\'')
                                       : QString();
        masters::PrintThrough(onPrint, QStringLiteral("Lista Codici Tasti Fissi"), selection,
                              settings::setup().CartellaRapporti + QStringLiteral("\\fissi.RPT"));
        break;
    }
    default: break;
    }
}

void FISSI::Pulisci_Maschera()
{
    KeyChanged = false;
    // Starts at 1 so that the scale lookup, button 0, stays usable and a new choice can begin.
    for (int i = 1; i <= 7; ++i)
        Command1[i]->setEnabled(false);
    Command2[0]->setText(QStringLiteral("&Inserire"));
    for (int i : {0, 2, 7})
        setText(i, QString());
    for (int i : {1, 3, 4, 5, 6})
        setText(i, QStringLiteral("0"));
    // Index 7 is left out because no label is created for it: Label10[7] stays null, and a plain
    // loop from 0 to 8 would dereference it.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8})
        Label10[i]->clear();
    Frame1->setEnabled(false);
    Frame2->setEnabled(false);
    Combo1->setEditText(kNoKeyboard);
}

// The smaller reset, for a new key: scale, department, keyboard and key code stay, and only the
// assignment of the key is emptied. The frames are locked but not hidden.
void FISSI::Pulisci_Tasto()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Frame2, Command1[2], Command1[3], Command1[4],
                                                      Command1[5], Command1[7]})
        w->setEnabled(false);
    for (int i : {3, 4, 5, 6, 1})
        setText(i, QStringLiteral("0"));
    for (int i : {1, 2, 3, 4, 6})
        Label10[i]->clear();
}

}  // namespace talvero::scales
