/*
 * Adds the scale-specific parts to the generic master window: the type with its picture, the flags
 * reported by the scale, the linked departments and the buttons for the two configurations. The
 * frame loads, saves and deletes the scale itself and calls back through the hooks set in the
 * constructor. Fields 0 to 3 are scale code, description, type and department; the department
 * entry is saved by its own button, apart from the scale. Most actions on departments end by
 * refilling the list from the database, so the list shows what is stored.
 */
#include "masters/scales/forms/BILANCE.h"

#include "common/ErrorBox.h"
#include "common/forms/CommonDialogs.h"
#include "common/forms/Controls.h"
#include "common/forms/FFind.h"
#include "common/forms/ListInc.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/Twips.h"
#include "masters/scales/ScaleDepartments.h"
#include "masters/scales/ScaleRegistry.h"
#include "masters/scales/forms/SCALECNF.h"
#include "masters/scales/forms/USERCFG.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace talvero::scales {

using common::ArrayName;
using common::PlaceTwips;

namespace {

// Fifty places, equal to the width of DESBIL in ScalesTable.
constexpr const char* kFifty = "&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&";

const masters::MasterLayout& Layout()
{
    static const masters::MasterLayout layout{.width = 10080,
                                              .height = 7710,
                                              .captions = {{0, "Numero", 120, 150},
                                                           {1, "Descrizione", 120, 510},
                                                           {2, "Tipo", 120, 870},
                                                           {3, "Reparto", 240, 4950}},
                                              .fields = {{0, {1300, 120, 500, 285}, "##"},
                                                         {1, {1300, 480, 4700, 285}, kFifty},
                                                         {2, {1680, 840, 1100, 285}, "&&&&&&&&&&"},
                                                         {3, {1680, 4920, 700, 285}, "####"}},
                                              .list = {60, 1260, 6000, 3060},
                                              .buttonsTop = 7020};
    return layout;
}

QLabel* Bordered(QWidget* parent, const QString& name)
{
    QLabel* label = common::NamedLabel(parent, name, QString());
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

}  // namespace

// The window owns the returned object as its Qt child, so the caller must not delete it, and the
// pointer is valid only as long as the window.
BILANCE* BILANCE::Open(QWidget* parent)
{
    auto* window = new masters::MasterWindow("BILANCE", ScalesTable(), Layout(), parent);
    return new BILANCE(window);
}

// Creates the controls first and connects the hooks after them, because the hooks use these
// controls. The lambdas capture this object, which lives as a child of the window whose controller
// calls them.
BILANCE::BILANCE(masters::MasterWindow* window) : QObject(window), form(window), controller_(window->controller())
{
    setObjectName(QStringLiteral("BILANCE_parts"));
    QStyle* style = form->style();
    // Scale type: lookup button, description, picture.
    Command1[1] = common::NamedButton(form, ArrayName("Command1", 1), QString());
    Command1[1]->setIcon(style->standardIcon(QStyle::SP_FileDialogContentsView));
    PlaceTwips(*Command1[1], 1300, 840, 330, 285);
    Label2[0] = Bordered(form, ArrayName("Label2", 0));
    PlaceTwips(*Label2[0], 2850, 840, 3150, 285);
    Image1 = Bordered(form, QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    PlaceTwips(*Image1, 6240, 120, 1500, 1080);
    Image1->hide();
    // The picture label has no signal for a double click, so the event filter catches it.
    Image1->installEventFilter(this);

    // "Informazioni": what the scales reported.
    auto* frame2 = new QGroupBox(QStringLiteral("Informazioni"), form);
    frame2->setObjectName(QStringLiteral("Frame2"));
    PlaceTwips(*frame2, 6180, 1260, 3780, 2640);
    const char* captions[7] = {"Tipo rete",
                               "Tipo circuito",
                               "Firmware",
                               "Stampante etichette",
                               "Preconfezionamento I",
                               "Registratore di cassa",
                               "Preconfezionamento II"};
    for (int i = 0; i < 7; ++i) {
        Label3[i] = common::NamedLabel(frame2, ArrayName("Label3", i), QString::fromUtf8(captions[i]));
        // Rows are 330 twips apart: the seventh starts at 300 + 6 * 330 = 2280 and ends at 2565,
        // inside the frame height of 2640. A further row would need a higher frame.
        PlaceTwips(*Label3[i], 120, 300 + i * 330, 1860, 285);
        Label4[i] = Bordered(frame2, ArrayName("Label4", i));
        PlaceTwips(*Label4[i], 2040, 300 + i * 330, 1620, 285);
        // From index 3 on the labels hold the "SI" or "NO" flags; the first three hold texts.
        if (i >= 3)
            Label4[i]->setAlignment(Qt::AlignCenter);
    }
    // The label-printer option the window keeps but never shows.
    const char* printer[2] = {"SI", "NO"};
    for (int i = 0; i < 2; ++i) {
        Option1[i] = common::NamedOption(form, ArrayName("Option1", i), QString::fromLatin1(printer[i]));
        Option1[i]->hide();
        // The signal also comes from the button that goes off, so only the one going on sets the
        // value. "SI" gives 1 and "NO" gives 0, which the row hook stores as STSETI.
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                labelPrinter_ = i == 0 ? 1 : 0;
        });
    }

    // "Reparti associati".
    Frame1 = new QGroupBox(QStringLiteral("Reparti associati"), form);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    PlaceTwips(*Frame1, 60, 4560, 6000, 2340);
    // The department controls are children of the form and not of this group box. Sent to the
    // back, the box cannot cover them or take their clicks.
    Frame1->lower();
    Command1[0] = common::NamedButton(form, ArrayName("Command1", 0), QString());
    Command1[0]->setIcon(style->standardIcon(QStyle::SP_FileDialogContentsView));
    PlaceTwips(*Command1[0], 1300, 4920, 330, 285);
    Label2[1] = Bordered(form, ArrayName("Label2", 1));
    PlaceTwips(*Label2[1], 2460, 4920, 2160, 285);
    Check1 = new QCheckBox(QStringLiteral("Principale"), form);
    Check1->setObjectName(QStringLiteral("Check1"));
    PlaceTwips(*Check1, 4740, 4920, 1200, 285);
    ListView2 = new common::ListView(form);
    ListView2->setObjectName(QStringLiteral("ListView2"));
    PlaceTwips(*ListView2, 180, 5340, 4200, 1440);
    const char* departmentButtons[2] = {"I&nserisci", "Cance&lla"};
    const char* configButtons[2] = {"&Conf. Bilancia", "&Conf. Utente"};
    // Indexes 0 and 1 save and remove a department, 2 and 3 open the scale and user configuration.
    // Command3_Click switches on the same numbers.
    for (int i = 0; i < 4; ++i) {
        Command3[i] = common::NamedButton(form, ArrayName("Command3", i),
                                          QString::fromUtf8(i < 2 ? departmentButtons[i] : configButtons[i - 2]));
        connect(Command3[i], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
    }
    PlaceTwips(*Command3[0], 4560, 5340, 1380, 525);
    PlaceTwips(*Command3[1], 4560, 6000, 1380, 525);
    PlaceTwips(*Command3[2], 6180, 4080, 1800, 525);
    PlaceTwips(*Command3[3], 8100, 4080, 1800, 525);

    for (int i = 0; i < 2; ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    connect(ListView2, &common::ListView::ItemClick, this, [this](QTreeWidgetItem* item) {
        if (item)
            departmentClicked(item->text(0));
    });
    // Leaving the type field repeats the lookup with error messages on; the changed hook below
    // runs it without them.
    connect(form->Msk1.at(2), &common::MaskEdBox::LostFocus, this, [this] { TypeLookup(true); });
    connect(form->Msk1.at(3), &common::MaskEdBox::LostFocus, this, [this] { DepartmentLeft(); });

    masters::MasterHooks& hooks = controller_.hooks;
    hooks.clearing = [this](masters::TableController&) { clearing(); };
    hooks.changed = [this](masters::TableController&, int index) {
        if (index == 2)
            TypeLookup();
        else if (index == 0 || index == 3)
            enableConfiguration();
    };
    hooks.loaded = [this](masters::TableController&, const db::Recordset& rs) { loaded(rs); };
    // The list column "Tipo bilancia" reads DESTIP, so the description shown for the type is
    // stored along with the code.
    hooks.row = [this](const masters::TableController&, db::SqlRow& row) {
        row.text(QStringLiteral("DESTIP"), Label2[0]->text(), 60).number(QStringLiteral("STSETI"), labelPrinter_);
    };
    hooks.deleting = [](masters::TableController& c) { return ConfirmScaleDelete(c.keyText()); };
    // The department first; its warning does not stop the leave.
    hooks.leaving = [this](masters::TableController&) { Command3_Click(0); };
    clearing();  // the frame cleared the window before these parts were there
}

QString BILANCE::field(int index) const { return form->fieldText(index); }

void BILANCE::setField(int index, const QString& text) { form->Msk1.at(index)->setText(text); }

void BILANCE::clearing()
{
    for (QLabel* label : Label2)
        label->clear();
    for (QLabel* label : Label4)
        label->clear();
    for (QRadioButton* option : Option1)
        common::TurnOff(*option);
    ListView2->clearItems();
    Command3[0]->setEnabled(false);
    Command3[1]->setEnabled(false);
    Check1->setChecked(false);
}

// The configurations are stored for a scale and department together, so a scale code without a
// department code keeps both buttons disabled. Fields of blanks count as empty.
void BILANCE::enableConfiguration()
{
    const bool both = !field(0).trimmed().isEmpty() && !field(3).trimmed().isEmpty();
    Command3[2]->setEnabled(both);
    Command3[3]->setEnabled(both);
}

void BILANCE::TypeLookup(bool lostFocus)
{
    // The former picture name must go in before it is replaced: FindBil hands it back for a type
    // whose row names no picture.
    const ScaleType type = FindBil(field(2), picture_);
    picture_ = type.picture;
    Label2[0]->setText(type.description);
    const QString path = ScalePicturePath(picture_);
    if (path.isEmpty()) {
        Image1->hide();
        return;
    }
    Image1->show();
    QPixmap picture;
    // A picture that cannot be loaded is reported only when the field is left, so changing the
    // code does not bring up a box for every code passed on the way.
    if (picture.load(path))
        Image1->setPixmap(picture);
    else if (lostFocus)  // the former picture stays
        common::Show(common::ErrorBoxForm::ProcedureError(), QStringLiteral("Msk1_LostFocus"), basic::err::FileNotFound,
                                   basic::errorDescription(basic::err::FileNotFound));
}

void BILANCE::loaded(const db::Recordset& rs)
{
    const basic::Variant printer = rs.field(QStringLiteral("STSETI"));
    if (printer.isNull())
        common::TurnOff(*Option1[0]);
    else
        Option1[printer.toString().trimmed() == QLatin1String("1") ? 0 : 1]->setChecked(true);
    const char* reported[3] = {"DESNET", "DESCIR", "FIRMWARE"};
    for (int i = 0; i < 3; ++i) {
        const basic::Variant value = rs.field(QString::fromLatin1(reported[i]));
        if (!value.isNull())
            Label4[i]->setText(value.toString());
    }
    const basic::Variant sctype = rs.field(QStringLiteral("SCTYPE"));
    // A Null or unknown SCTYPE gives an empty text, and each flag then reads "NO". With "6" the
    // flags are "0110", so labels 3 to 6 show NO, SI, SI, NO.
    const QString flags = sctype.isNull() ? QString() : NBMask(sctype.toString());
    for (int i = 0; i < 4; ++i)
        Label4[3 + i]->setText(flags.mid(i, 1) == QLatin1String("1") ? QStringLiteral("SI") : QStringLiteral("NO"));
    SearchRep(field(0));
}

void BILANCE::SearchRep(const QString& scale)
{
    ListView2->clearItems();
    ListView2->clearColumns();
    ListView2->addColumn(QStringLiteral("Codice"));
    ListView2->addColumn(QStringLiteral("Descrizione"));
    // The qualified name is needed: inside the class, SearchRep alone means this method, which
    // returns nothing.
    for (const QStringList& row : scales::SearchRep(scale))
        ListView2->addItem(row.value(0))->setText(1, row.value(1));
    // Hidden while the columns are sized to their content and headers, so the steps in between are
    // not painted.
    ListView2->hide();
    common::AutoSizeListView(*ListView2, common::LVSCW_AUTOSIZE_USEHEADER);
    ListView2->show();
    // After a refill no department is chosen; clicking a row or leaving the field with a known
    // code enables the button again.
    Command3[0]->setEnabled(false);
}

void BILANCE::departmentClicked(const QString& code)
{
    setField(3, QString());
    Label2[1]->clear();
    setField(3, code);
    // Only the caption changes. The click runs the same save, which looks in the table to choose
    // between update and insert.
    Command3[0]->setText(QStringLiteral("Mo&difica"));
    const ScaleDepartment row = DesBilRep(field(0), code);
    Label2[1]->setText(row.description);
    // When the pair is no longer stored, the check box keeps its state, while the description has
    // become empty.
    if (row.found)
        Check1->setChecked(row.master);
    Command3[1]->setEnabled(true);
    Command3[0]->setEnabled(true);
}

void BILANCE::DepartmentLeft()
{
    ui::HourglassScope hourglass;
    // An empty field gives an empty description as well, so leaving it blank ends in the same
    // message as an unknown code.
    Label2[1]->setText(FindScaleDepartment(field(3)));
    if (Label2[1]->text().trimmed().isEmpty()) {
        ui::MsgBox(QStringLiteral("Codice non presente in tabella."), ui::mb::OKOnly | ui::mb::Exclamation,
                   QStringLiteral("Messaggio di Servizio"));
        setField(3, QString());
        Command3[0]->setEnabled(false);
        Command3[1]->setEnabled(false);
        return;
    }
    Command3[0]->setEnabled(true);
    Command3[1]->setEnabled(true);
    if (ListView2->itemCount() == 0)  // the first department of a scale is proposed as its main one
        Check1->setChecked(true);
}

void BILANCE::Command1_Click(int index)
{
    ui::HourglassScope hourglass;
    // The department is checked directly, since setting the text from code does not make the field
    // lose focus. The type needs no such call: its changed hook does the lookup. An empty choice
    // leaves the fields alone.
    if (index == 0) {
        const common::ListRow chosen = common::ShowFFind(form, DepartmentLookupSql(), QStringLiteral("REPARTI"));
        if (!chosen.text().trimmed().isEmpty()) {
            setField(3, chosen.text());
            DepartmentLeft();
        }
    } else {
        const common::ListRow chosen = common::ShowFFind(
            form, QStringLiteral("SELECT Codice ,Descod AS Descrizione FROM TipoBilancia Order By Codice ASC"));
        if (!chosen.text().trimmed().isEmpty())
            setField(2, chosen.text());
    }
}

// Runs for the four buttons, and with 0 also from the leaving hook, so a leave tries to save the
// department entry first. Each break leaves only the switch, so the two lines after it run in
// every case.
void BILANCE::Command3_Click(int index)
{
    switch (index) {
    case 0: {
        bool master = Check1->isChecked();
        const DepartmentSave saved = SaveScaleDepartment(field(0), field(3), Label2[1]->text(), master);
        // The save may have turned the mark off because another department is the main one; the
        // box must show what was stored.
        Check1->setChecked(master);
        if (saved == DepartmentSave::Refused)
            break;
        // Only a finished save empties the entry. After a failure the typed values stay for
        // another try, though the list is refilled; a refusal leaves both as they are.
        if (saved == DepartmentSave::Done) {
            setField(3, QString());
            Label2[1]->clear();
            Check1->setChecked(false);
        }
        SearchRep(field(0));
        controller_.setDataChanged(false);
        break;
    }
    case 1: {
        const QString question = DeleteDepartmentQuestion(Check1->isChecked());
        if (ui::MsgBox(question, ui::mb::YesNo, QStringLiteral("Messaggio di Servizio")) == ui::mb::Yes) {
            if (DeleteScaleDepartment(field(0), field(3)))
                Check1->setChecked(false);
            // Refilled after a failed delete too, so the list shows what the table holds.
            // Answering No keeps the list but still empties the entry below.
            SearchRep(field(0));
        }
        setField(3, QString());
        Label2[1]->clear();
        controller_.setDataChanged(false);
        break;
    }
    case 2: {
        ui::SetHourglass(true);
        // The department comes first and the scale second, the reverse of the functions in
        // ScaleDepartments. Both are QString, so the compiler would not notice a swap. The window
        // lives on the stack, and the modal call keeps this block open until it is closed.
        SCALECNF window(field(3), field(0), form);
        ui::ShowModal(&window);
        break;
    }
    case 3: {
        ui::SetHourglass(true);
        USERCFG window(field(3), field(0), form);
        ui::ShowModal(&window);
        break;
    }
    default: break;
    }
    // Removing needs a new choice after each action: the button stays off until a row is clicked
    // or a known department code is left.
    Command3[1]->setEnabled(false);
    ui::SetHourglass(false);
}

bool BILANCE::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonDblClick) {
        Image1_DblClick();
        // The double click is handled here and goes no further; other events take their normal
        // way.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void BILANCE::Image1_DblClick()
{
    const QString file = common::ChooseOpenFile(form, QStringLiteral("Apri un file immagine"));
    QPixmap picture;
    // A file that is no readable picture leaves the present one in place without a message.
    if (!file.trimmed().isEmpty() && !file.contains(QLatin1Char('*')) && picture.load(file))
        Image1->setPixmap(picture);  // only shown: the next type lookup replaces it
}

}  // namespace talvero::scales
