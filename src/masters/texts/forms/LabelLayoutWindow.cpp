/*
 * Shows and edits one label layout, for an article or a department, in a dialog whose controls are
 * found by index. Typing a label number clears the mask and loads the stored row through
 * LoadLayout; the other code fields look up their descriptions as they change. Focus on a field
 * fills the list beside the mask with its choices, and a click there copies the code back into
 * that field. The buttons collect the controls into a LayoutValues for SaveLayout. The index
 * numbers tie the controls, the handlers and the column maps together, so they have to change
 * together.
 */
#include "masters/texts/forms/LabelLayoutWindow.h"

#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/ListFillers.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/lookups/DescriptionLookups.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvero::masters::texts {

namespace {

const QString kServiceTitle = QStringLiteral("Messaggio di servizio");
const QString kErrorTitle = QStringLiteral("Errore");

// Focus on an option or a tick box empties the list.
class FocusClears final : public QObject {
public:
    FocusClears(QObject* parent, std::function<void()> onFocus) : QObject(parent), onFocus_(std::move(onFocus)) {}
    // Returns false so that the control still gets the event and takes the focus as usual.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            onFocus_();
        return false;
    }

private:
    std::function<void()> onFocus_;
};

QLabel* descriptionBox(QWidget* parent, int index)
{
    // Narrow enough for the window and its list to fit a screen of 800 pixels; the boxes widen with it.
    return common::BorderedBox(parent, common::ArrayName("Label2", index), 120);
}

}  // namespace

// The order matters: ClearMask needs the controls that build creates, and the print button is
// hidden before the size is measured, so the fixed size fits what is visible. Centring comes last
// because it depends on that size.
LabelLayoutWindow::LabelLayoutWindow(LayoutTable table, LayoutKey key, const QString& caption, QWidget* parent)
    : QDialog(parent, common::NoControlBoxFlags), table_(table), key_(std::move(key))
{
    setObjectName(article() ? QStringLiteral("ETIPLU") : QStringLiteral("ETIREP"));
    common::ApplyDialogLook(*this);
    build();
    // Form_Load
    ui::SetHourglass(false);
    setWindowTitle(caption);
    ClearMask();
    if (!article())
        Command1[2]->hide();
    adjustSize();
    setFixedSize(sizeHint());
    common::CenterOnOwnerOrScreen(*this, parent);
}

// Each field is stored in Msk1 under its index and passes that index to the shared handlers, so an
// index must be used once per window.
QWidget* LabelLayoutWindow::fieldRow(int index, int digits)
{
    common::MaskEdBox* field = common::DigitField(this, common::ArrayName("Msk1", index), digits);
    connect(field, &common::MaskEdBox::GotFocus, this, [this, index] { Msk1_GotFocus(index); });
    connect(field, &common::MaskEdBox::Change, this, [this, index] { Msk1_Change(index); });
    Msk1[index] = field;
    return field;
}

void LabelLayoutWindow::build()
{
    // One filter serves the options and tick boxes. It is a child of the window, so it lives as
    // long as they do.
    auto* filter = new FocusClears(this, [this] { clearList(); });
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Tipo etichetta"), this));
    top->addWidget(fieldRow(0, 2));
    // The label kinds go on a row of their own: beside the alignment the window is wider than a
    // screen of 800 pixels.
    QGroupBox* kinds = nullptr;
    // In an article window the Option1 entries stay unset; showValues and shownValues test for
    // that before using them.
    if (!article()) {
        kinds = new QGroupBox(QStringLiteral("Etichetta"), this);
        auto* kindRow = new QHBoxLayout(kinds);
        int i = 0;
        for (const char* text : {"Self Service", "Libero servizio", "Etichetta totale", "Pre-confezionamento"}) {
            Option1[i] = common::NamedOption(kinds, common::ArrayName("Option1", i), QString::fromUtf8(text));
            Option1[i]->installEventFilter(filter);
            // The increment sits in the last use of i, so the lines above it still refer to the
            // same button.
            kindRow->addWidget(Option1[i++]);
        }
    }
    auto* alignment = new QGroupBox(QStringLiteral("Allineamento"), this);
    auto* alignRow = new QHBoxLayout(alignment);
    int a = 0;
    for (const char* text : {"Allineamento a sinistra", "Centrato", "Auto formattazione"}) {
        Option2[a] = common::NamedOption(alignment, common::ArrayName("Option2", a), QString::fromUtf8(text));
        Option2[a]->installEventFilter(filter);
        alignRow->addWidget(Option2[a++]);
    }
    top->addWidget(alignment);
    top->addStretch();
    left->addLayout(top);
    if (kinds)
        left->addWidget(kinds, 0, Qt::AlignLeft);

    // Character sets and texts: caption, code, description.
    const auto codeGrid = [this](const char* title, std::initializer_list<std::tuple<const char*, int, int, int>> rows) {
        // Each row gives caption, field index, digits and description index: {"Cliente", 6, 2, 5}
        // is field 6 with two digits, described in box 5. Msk1_Change works out the same box
        // numbers itself, so the two have to agree.
        auto* box = new QGroupBox(QString::fromUtf8(title), this);
        auto* grid = new QGridLayout(box);
        int r = 0;
        for (const auto& [caption, index, digits, description] : rows) {
            grid->addWidget(new QLabel(QString::fromUtf8(caption), box), r, 0);
            grid->addWidget(fieldRow(index, digits), r, 1);
            Label2[description] = descriptionBox(box, description);
            grid->addWidget(Label2[description], r, 2);
            ++r;
        }
        grid->setColumnStretch(2, 1);
        return box;
    };
    auto* codes = new QHBoxLayout;
    codes->addWidget(codeGrid("Caratteri", {{"Riga 1^", 1, 2, 0},
                                            {"Riga 2^", 2, 2, 1},
                                            {"Riga 3^", 3, 2, 2},
                                            {"Riga 4^", 4, 2, 3},
                                            {"Ingred.", 5, 2, 4}}));
    codes->addWidget(codeGrid("Testi", {{"Cliente", 6, 2, 5}, {"Pubblic.", 8, 4, 6}}), 0, Qt::AlignTop);
    left->addLayout(codes);

    // The three dates: text, description, format, offset, underline.
    auto* dates = new QGroupBox(QStringLiteral("Date"), this);
    auto* dateGrid = new QGridLayout(dates);
    // The numbers are indexes into Msk1, Label2 and Check1. An offset of -1 means the date has
    // none, as for packing; "Scadenza" uses text 16, box 9, format 17, offset 15 and tick box 2.
    struct DateRow {
        const char* caption;
        int text, description, format, offset, check;
    };
    int r = 0;
    for (const DateRow& d : {DateRow{"Preconf.", 10, 7, 11, -1, 0}, DateRow{"Vendita", 13, 8, 14, 12, 1},
                             DateRow{"Scadenza", 16, 9, 17, 15, 2}}) {
        dateGrid->addWidget(new QLabel(QString::fromUtf8(d.caption), dates), r, 0);
        dateGrid->addWidget(fieldRow(d.text, 2), r, 1);
        Label2[d.description] = descriptionBox(dates, d.description);
        dateGrid->addWidget(Label2[d.description], r, 2);
        dateGrid->addWidget(new QLabel(QStringLiteral("Parametro"), dates), r, 3);
        dateGrid->addWidget(fieldRow(d.format, 1), r, 4);
        if (d.offset >= 0) {
            dateGrid->addWidget(new QLabel(QStringLiteral("Offset"), dates), r, 5);
            dateGrid->addWidget(fieldRow(d.offset, 3), r, 6);
        }
        Check1[d.check] = common::NamedCheck(dates, common::ArrayName("Check1", d.check), QStringLiteral("Sottolineato"));
        Check1[d.check]->installEventFilter(filter);
        dateGrid->addWidget(Check1[d.check], r, 7);
        ++r;
    }
    dateGrid->setColumnStretch(2, 1);
    left->addWidget(dates);

    if (article()) {
        auto* weights = new QGroupBox(QStringLiteral("Pesi e misure"), this);
        auto* grid = new QGridLayout(weights);
        int i = 0;
        // Eleven digits allow more than a 32-bit column holds. Such a value, for example
        // 99999999999, makes the save fail with an overflow and the old row stays.
        for (const auto& [caption, index, digits] :
             std::initializer_list<std::tuple<const char*, int, int>>{{"Valore nutrizionale", 7, 5},
                                                                       {"Peso fisso (g)", 9, 11},
                                                                       {"Peso maggiore (g)", 18, 11},
                                                                       {"Peso minore I (g)", 19, 11},
                                                                       {"Peso minore II (g)", 20, 11},
                                                                       {"Lunghezza (mm)", 21, 5},
                                                                       {"Spazio (mm)", 22, 5},
                                                                       {"Posizione (mm)", 23, 5}}) {
            // Two fields share a grid row, each with three columns: entry 3 goes to row 1, columns
            // 3 and 4. Columns 2 and 5 are left empty to take up the spare width.
            grid->addWidget(new QLabel(QString::fromUtf8(caption), weights), i / 2, (i % 2) * 3);
            grid->addWidget(fieldRow(index, digits), i / 2, (i % 2) * 3 + 1);
            ++i;
        }
        grid->setColumnStretch(2, 1);
        grid->setColumnStretch(5, 1);
        left->addWidget(weights);
    }

    ListView1 = new common::ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setMinimumWidth(260);
    connect(ListView1, &common::ListView::ItemClick, this, [this] { ListView1_Click(); });
    columns->addLayout(left, 1);
    columns->addWidget(ListView1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // A caption's place in this list is the index that Command1_Click receives, so reordering the
    // captions changes what the buttons do.
    common::MakeButtonRow(this, Command1, "Command1", {"&Inserisci", "&Cancella", "&Stampa", "A&nnulla", "&Esci"},
                          [this](int i) { Command1_Click(i); }, buttons);
    for (QPushButton* button : Command1)
        button->setMinimumWidth(88);
    buttons->addStretch();

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(columns);
    outer->addLayout(buttons);
}

// key_ holds department and article for the life of the window; the label number is read from
// field 0 at each call, so loads and saves use what is shown now.
LayoutKey LabelLayoutWindow::currentKey() const
{
    LayoutKey key = key_;
    key.labelNumber = Msk1.at(0)->Text();
    return key;
}

void LabelLayoutWindow::ClearMask()
{
    // Field 0 is left alone because Msk1_Change calls this while the label number is being typed,
    // and clearing it would wipe that input.
    const int last = article() ? 23 : 17;
    for (auto& [index, field] : Msk1)
        if (index >= 1 && index <= last)
            field->setText(QString());
    // Cleared after the fields, so a description written while they were being emptied does not
    // remain.
    for (auto& [index, box] : Label2)
        box->clear();
    // An article always starts from left alignment, since a saved 3 for "none chosen" could not be
    // loaded again. A department's options stay as they are.
    if (article())
        Option2[0]->setChecked(true);
}

void LabelLayoutWindow::clearList()
{
    ListView1->clearItems();
    ListView1->clearColumns();
}

void LabelLayoutWindow::Msk1_GotFocus(int index)
{
    clearList();
    // Remembered for ListView1_Click, which has no other way to know which field the list was
    // filled for.
    focused_ = index;
    switch (index) {
    case 0:
        if (article())
            common::CaricaListaEtiPlu(*ListView1, key_.department, key_.article);
        else
            common::CaricaListaEtiRep(*ListView1, key_.department);
        break;
    case 1: case 2: case 3: case 4: case 5: common::CaricaListaCarat(*ListView1); break;
    case 6: common::CaricaListaCompany(*ListView1); break;
    case 8: common::CaricaListaMerchandizing(*ListView1); break;
    case 10: case 13: case 16: common::CaricaListaDateTxt(*ListView1); break;
    case 11: common::CaricaListaDConf(*ListView1); break;
    case 14: common::CaricaListaDVend(*ListView1); break;
    case 17: common::CaricaListaDScad(*ListView1); break;
    // Offsets, weights and measures have no list of choices, so the list stays empty for them.
    default: break;
    }
}

void LabelLayoutWindow::Msk1_Change(int index)
{
    const QString text = Msk1.at(index)->Text();
    const auto describe = [this](int box, const QString& description) {
        Label2.at(box)->clear();
        Label2.at(box)->setText(description);
    };
    // The mask is cleared before reading, so a label number without a row shows empty fields and
    // not those of the previous label.
    if (index == 0) {
        ClearMask();
        // An empty label number names no layout: the fields are only cleared. A department layout
        // reads only label numbers above 0.
        const bool read = article() ? !text.trimmed().isEmpty() : basic::Val(text) > 0;
        // LoadData also returns true when there is no row, so a new label number brings up no
        // message; the box is for real errors.
        if (read && !LoadData())
            ui::MsgBox(QStringLiteral("E' accaduto un'errore durante la lettura delle informazioni"), ui::mb::Critical,
                       kErrorTitle);
    } else if (index >= 1 && index <= 5) {
        describe(index - 1, lookups::GetCaratText(text));
    } else if (index == 6) {
        describe(5, lookups::GetDesCom(text));
    } else if (index == 8) {
        describe(6, lookups::GetDesMer(text));
    } else if (index == 10 || index == 13 || index == 16) {
        // The date text fields are three apart and their boxes adjacent: 10 gives box 7, 13 gives
        // 8 and 16 gives 9.
        describe(7 + (index - 10) / 3, lookups::GetDesDateTxt(text));
    }
}

void LabelLayoutWindow::ListView1_Click()
{
    QTreeWidgetItem* item = ListView1->SelectedItem();
    // Nothing is copied without a selected item, or before a known field has had the focus.
    if (!item || !Msk1.contains(focused_))
        return;
    // The first column of the list holds the code that goes into the field.
    Msk1.at(focused_)->setText(item->text(0));
}

void LabelLayoutWindow::showValues(const LayoutValues& values)
{
    // An article layout carries kind -1 and its window has no kind options, so both conditions
    // skip it.
    if (values.labelKind >= 0 && Option1[0])
        Option1[values.labelKind]->setChecked(true);
    // LoadLayout returns an alignment from 0 to 2 or raises an error, so the index fits the three
    // options.
    Option2[values.alignment]->setChecked(true);
    for (const auto& [index, text] : values.fields)
        if (Msk1.contains(index))
            Msk1.at(index)->setText(text);
    Check1[2]->setChecked(values.underline.bestBefore);
    Check1[1]->setChecked(values.underline.sellBy);
    Check1[0]->setChecked(values.underline.packing);
}

// Reports only whether reading worked. An error leaves the mask as Msk1_Change cleared it, because
// showValues runs only on a complete layout.
bool LabelLayoutWindow::LoadData()
{
    ui::HourglassScope hourglass;
    try {
        if (const std::optional<LayoutValues> values = LoadLayout(table_, currentKey()))
            showValues(*values);
        return true;
    } catch (const basic::BasicError&) {
        return false;
    }
}

LayoutValues LabelLayoutWindow::shownValues() const
{
    LayoutValues values;
    // Field 0 is skipped because the label number travels in the key, not in the values.
    for (const auto& [index, field] : Msk1)
        if (index > 0)
            values.fields[index] = field->Text();
    // 3 stands for no alignment chosen and is kept unless one of the three options is checked.
    values.alignment = 3;
    for (int i = 0; i < 3; ++i)
        if (Option2[i]->isChecked())
            values.alignment = i;
    // The loop ends at the first unset button, so an article keeps kind -1. A department without a
    // chosen kind also gives -1, and SaveLayout refuses that with error 5.
    for (int i = 0; i < 4 && Option1[i]; ++i)
        if (Option1[i]->isChecked())
            values.labelKind = i;
    // The tick boxes run packing, sell-by, best-before, the same order as the members of
    // Underlines.
    values.underline = {Check1[0]->isChecked(), Check1[1]->isChecked(), Check1[2]->isChecked()};
    return values;
}

// The mode ends up in the row's FLAG. Any BasicError, including a missing label number or a number
// too large, becomes false here, and the caller shows one general message for all of them.
bool LabelLayoutWindow::SaveData(int mode)
{
    ui::HourglassScope hourglass;
    try {
        SaveLayout(table_, currentKey(), shownValues(), mode);
        return true;
    } catch (const basic::BasicError&) {
        return false;
    }
}

void LabelLayoutWindow::Command1_Click(int index)
{
    const auto report = [](bool ok, const char* done, const char* failed) {
        if (ok)
            ui::MsgBox(QString::fromUtf8(done), ui::mb::Information, kServiceTitle);
        else
            ui::MsgBox(QString::fromUtf8(failed), ui::mb::Critical, kErrorTitle);
    };
    switch (index) {
    case 0:
        report(SaveData(1), "Informazioni inserite", "Errore durante il salvataggio delle informazioni");
        // After a save the article window keeps its values on show, while the department window is
        // emptied for the next label.
        if (!article())
            ClearMask();
        break;
    case 1:
        // For an article the button only empties the mask; the stored row is not touched.
        if (article()) {
            ClearMask();
            break;
        }
        // A department layout is deleted by saving it again with mode 2, so the shown values are
        // written once more and the same checks apply: without a label number and a kind the
        // deletion fails.
        report(SaveData(2), "Informazioni cancellate", "Errore durante la cancellazione delle informazioni");
        ClearMask();
        break;
    case 4: done(0); break;
    default: break;  // "&Stampa" and "A&nnulla" do nothing
    }
}

LabelLayoutWindow* NewETIPLU(const QString& department, const QString& article, const QString& departmentDescription,
                             const QString& description, QWidget* parent)
{
    // Line breaks in the article description become "|" so that the title stays on one line. The
    // replacement works on a copy because replace changes its string in place.
    const QString caption = QStringLiteral("Etichette PLU ") + departmentDescription + QLatin1Char(' ')
        + QString(description).replace(QStringLiteral("\r\n"), QStringLiteral("|"));
    // The label number starts empty; currentKey fills it in from field 0. With a parent given, Qt
    // deletes the window along with it; without one, that is up to the caller.
    return new LabelLayoutWindow(LayoutTable::Article, {department, article, {}}, caption, parent);
}

LabelLayoutWindow* NewETIREP(const QString& department, const QString& mainDescription, QWidget* parent)
{
    // The article stays empty, as the department condition does not use it.
    return new LabelLayoutWindow(LayoutTable::Department, {department, {}, {}},
                                 QStringLiteral("Etichette reparto ") + mainDescription, parent);
}

}  // namespace talvero::masters::texts
