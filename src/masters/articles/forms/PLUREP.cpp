/*
 * Changes the two sale prices of existing articles, either through the fields or directly in a
 * list row. Entering a field decides what the list shows, and CampoLista remembers that field so
 * that a later click or Enter is read correctly. Changing the department clears the article and
 * prices, and changing the article loads its prices. Both ways of editing end in ModifyPrices,
 * whose result decides whether the screen moves on or keeps its state. The lire or euro mode
 * affects masks, formatting, loading and saving alike.
 */
#include "masters/articles/forms/PLUREP.h"

#include "common/ErrorBox.h"
#include "common/FormStack.h"
#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/KeyPress.h"
#include "common/forms/ListFillers.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/Trova.h"
#include "common/forms/VTip.h"
#include "common/lists/ListFilter.h"
#include "common/lookups/DescriptionLookups.h"
#include "masters/articles/ArticleNumbers.h"
#include "masters/articles/ArticleTransmit.h"
#include "masters/articles/PriceChangeList.h"
#include "masters/articles/PriceOnlyStore.h"
#include "masters/articles/ArticleSubWindows.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Format.h"
#include "platform/ui/Ui.h"
#include "state/ProgramState.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvero::masters::articles {

namespace {
// These numbers index Msk1 and are also the values of CampoLista. Price1 and Price2 serve as cell
// indexes in editRow too, so the list must keep its prices in columns 2 and 3.
constexpr int Department = 0, Article = 1, Price1 = 2, Price2 = 3;
// The second section applies to negative amounts, which appear in parentheses.
const QString kPriceFormat = QStringLiteral("#,##0.00;(#,##0.00)");
const QString kServiceTitle = QStringLiteral("Messaggio di Servizio");

// Turns field text into a 32-bit code. Text that is no number, or lies outside the range, gives 0:
// "3000000000" is above 2147483647 and so becomes 0.
int32_t codeOf(const QString& text)
{
    const auto v = FieldNumber(text);
    return v && *v >= -2147483648.0 && *v <= 2147483647.0 ? int32_t(*v) : 0;
}

// Narrows further to 16 bits for the article list: 40000 passes codeOf but exceeds 32767 and gives
// 0.
int16_t departmentOf(const QString& text)
{
    const int32_t v = codeOf(text);
    return v >= -32768 && v <= 32767 ? int16_t(v) : 0;
}
}  // namespace

PLUREP::PLUREP(QWidget* parent) : QDialog(parent, common::NoControlBoxFlags)
{
    setObjectName(QStringLiteral("PLUREP"));
    common::ApplyDialogLook(*this);
    setWindowTitle(QStringLiteral("Anagrafica PLU (solo modifica prezzo di vendita)"));
    buildControls();
    // The form stack is popped on the finished signal, which done, accept and reject all emit, so
    // leaving with Esc pops it just as the button does.
    connect(this, &QDialog::finished, this, [] { common::PopFormStack(); });

    // Form_Load
    ClearModifiche();
    // buildControls gives the prices a digits-only mask, which suits lire. Euro prices need a
    // decimal separator, so the mask goes and a length limit of 32 takes its place; eventFilter
    // still restricts the keys.
    if (!lire())
        for (const int index : {Price1, Price2}) {
            Msk1[index]->setMask(QString());
            Msk1[index]->setMaxLength(32);
        }
    ClearMask();
    adjustSize();
    setFixedSize(sizeHint());
    common::CenterOnOwnerOrScreen(*this, parent);
}

PLUREP::~PLUREP() = default;

void PLUREP::buildControls()
{
    auto* page = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    const char* captions[4] = {"Reparto", "PLU", "Prezzo di vendita 1^", "Prezzo di vendita 2^"};
    const char* masks[4] = {"####", "######", "##########", "##########"};
    for (int i = 0; i < 4; ++i) {
        Label1[i] = common::NamedLabel(this, common::ArrayName("Label1", i), QString::fromUtf8(captions[i]));
        common::MaskEdBox* box = common::NamedMaskField(this, common::ArrayName("Msk1", i));
        box->setMask(QString::fromUtf8(masks[i]));
        common::FitDigits(*box, i < 2 ? 7 : 11);
        connect(box, &common::MaskEdBox::Change, this, [this, i] { Msk1_Change(i); });
        connect(box, &common::MaskEdBox::GotFocus, this, [this, i] { Msk1_GotFocus(i); });
        connect(box, &common::MaskEdBox::LostFocus, this, [this, i] { Msk1_LostFocus(i); });
        // Only the price fields need the key check in eventFilter. The codes keep their digit
        // masks in both modes.
        if (i >= Price1)
            box->installEventFilter(this);
        Msk1[i] = box;
        fields->addWidget(Label1[i], i, 0);
        fields->addWidget(box, i, 1);
        if (i < 2) {
            QLabel* description = common::NamedLabel(this, common::ArrayName("Label2", i), QString());
            description->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            description->setMinimumWidth(300);
            Label2[i] = description;
            fields->addWidget(description, i, 2);
        }
    }
    fields->setColumnStretch(2, 1);
    page->addLayout(fields);

    ListView1 = new common::ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setMinimumSize(560, 260);
    ListView1->installEventFilter(this);
    connect(ListView1, &common::ListView::ItemClick, this, [this] { ListView1_Click(); });
    connect(ListView1, &common::ListView::ColumnClick, this, [this](int column) { ListView1_ColumnClick(column); });
    page->addWidget(ListView1, 1);

    auto* buttons = new QHBoxLayout;
    common::MakeButtonRow(this, Command2, "Command2", {"&Modifica", "&Trasmetti", "&Stampa", "&Esci", "A&nnulla"},
                          [this](int i) { Command2_Click(i); });
    // The buttons stand in the order save, clear, leave, send, print, while their indexes stay
    // those Command2_Click switches on.
    for (const int i : {0, 4, 3, 1, 2})
        buttons->addWidget(Command2[i]);
    page->addLayout(buttons);
}

bool PLUREP::lire() const { return mainwin::ModoLire == 1; }

QString PLUREP::text(int index) const { return Msk1.at(index)->Text(); }

// Handles keys for the list and the two price fields, the only widgets it is installed on.
// Returning true swallows the key, so it does not reach the widget or the dialog.
bool PLUREP::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == ListView1 && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // Enter edits the selected row only in the article list. In other lists it is still
            // swallowed.
            if (CampoLista == Article)
                ListView1_Click();
            return true;
        }
        if (watched != ListView1) {
            const auto c = common::KeyPressChar(*key);
            // Keys that yield no character pass through; a character that is not valid in a price
            // is refused with a beep.
            if (c && !common::IsPriceKey(*c)) {
                ui::Beep();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The boxes are cleared before the labels because clearing a box can run Msk1_Change, which writes
// to the labels. The caption comes last for the same reason.
void PLUREP::ClearMask()
{
    for (const auto& [index, box] : Msk1)
        box->clear();
    for (const auto& [index, label] : Label2)
        label->clear();
    Command2[0]->setText(QStringLiteral("&Inserisci"));
}

void PLUREP::Msk1_Change(int index)
{
    switch (index) {
    case Department:
        // The description is looked up on every change, so it follows the code while it is being
        // typed.
        Label2[0]->setText(lookups::GetDesRep(text(Department), 0));
        // An article code means something only within its department, so a new department drops
        // the article and its prices.
        Msk1[Article]->clear();
        Msk1[Price1]->clear();
        Msk1[Price2]->clear();
        break;
    case Article:
        // Both codes are needed to identify an article; with either one blank, its description and
        // prices are cleared instead.
        if (!text(Department).trimmed().isEmpty() && !text(Article).trimmed().isEmpty()) {
            Label2[1]->setText(lookups::GetDesPlu(codeOf(text(Department)), codeOf(text(Article))));
            DesRep(text(Article));
        } else {
            Label2[1]->clear();
            Msk1[Price1]->clear();
            Msk1[Price2]->clear();
        }
        break;
    default: break;
    }
}

// Loads the stored prices of an article in the current department. The results go to the price
// fields and the button caption; the returned string is empty in every case.
QString PLUREP::DesRep(const QString& article)
{
    ui::HourglassScope hourglass;
    try {
        const auto prices = LoadPrices(text(Department), article, lire());
        if (prices) {
            if (!prices->null1)
                Msk1[Price1]->setText(prices->price1);
            if (!prices->null2)
                Msk1[Price2]->setText(prices->price2);
            // The caption changes only when stored prices were found, since a save then modifies
            // them.
            Command2[0]->setText(QStringLiteral("&Modifica"));
        }
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::QuietError(), QStringLiteral("DesRep"), e);
    }
    return {};
}

// Prepares the list for the field being entered. A price field leaves the list empty but does not
// touch FiltroLista, so going back to the article field shows the list narrowed as before.
void PLUREP::Msk1_GotFocus(int index)
{
    CampoLista = index;
    ListView1->clearItems();
    ListView1->clearColumns();
    // Searching by column header stays off unless the article list is about to be filled below.
    FiltroAbilitato = false;
    if (index == Department) {
        FiltroLista.clear();
        common::CaricaListaReparti(*ListView1, QString());
    } else if (index == Article) {
        // Without a department description there is no valid department to list articles for, so
        // the filter is dropped and the focus goes back to the department.
        if (Label2[0]->text().trimmed().isEmpty()) {
            FiltroLista.clear();
            Msk1[Department]->setFocus();
            return;
        }
        if (text(Department).trimmed().isEmpty())
            return;
        FiltroAbilitato = true;
        fillArticleList();
    }
}

void PLUREP::Msk1_LostFocus(int index)
{
    // Euro prices show in the price format while the field is left.
    if (lire() || (index != Price1 && index != Price2) || text(index).trimmed().isEmpty())
        return;
    // Text that SalePriceNumber cannot read stays as typed. A value such as 1234.5 gets group
    // separators and two decimals.
    if (const auto value = SalePriceNumber(text(index), false))
        Msk1[index]->setText(basic::Format(basic::Variant(*value), kPriceFormat));
}

void PLUREP::fillArticleList()
{
    common::CaricaListaPluPrezzi(*ListView1, departmentOf(text(Department)), FiltroLista, &common::FilterImages());
}

// A row means a department or an article depending on the field last entered. Picking a department
// only fills its field, and the change handler does the rest; picking an article opens the row for
// editing.
void PLUREP::ListView1_Click()
{
    QTreeWidgetItem* item = ListView1->SelectedItem();
    if (!item)
        return;
    if (CampoLista == Department)
        Msk1[Department]->setText(item->text(0));
    else if (CampoLista == Article)
        editRow(item);
}

// Edits a list row in place. The clicked article goes into the fields first, because the save
// below takes the article code from there and not from the edited cells.
void PLUREP::editRow(QTreeWidgetItem* item)
{
    Msk1[Article]->setText(item->text(0));
    Command2[0]->setText(QStringLiteral("&Modifica"));
    DesRep(item->text(0));
    constexpr int kColumns = 4;
    // Kept so that the row can be put back if the save does not go through.
    QStringList before;
    for (int c = 0; c < kColumns; ++c)
        before << item->text(c);
    QStringList cells;
    bool aborted = true;
    {
        common::vtipcolIFace tip;  // lives for this edit only
        // The editor counts rows from 1, so the first item, index 0, is passed as row 1.
        cells = tip.SpawnVTip(ListView1, this, ListView1->indexOfTopLevelItem(item) + 1, kColumns, 0, 0);
        aborted = tip.USER_ABORTED();
    }
    // An abandoned edit leaves the article as it is.
    if (aborted || cells.size() <= kColumns)
        return;
    for (int c = 0; c < kColumns; ++c)
        item->setText(c, cells[c]);
    // Only the prices are saved, to the article clicked; a code or description cell changes the row alone.
    const QString price1 = cells[Price1], price2 = cells[Price2];
    Msk1[Price1]->setText(price1);
    Msk1[Price2]->setText(price2);
    if (ModifyPrices(text(Department), text(Article), price1, price2, lire()) != PriceSave::Saved)
        for (int c = 0; c < kColumns; ++c)
            item->setText(c, before[c]);  // the row shows what is stored
}

PriceSave PLUREP::ModifyData()
{
    return ModifyPrices(text(Department), text(Article), text(Price1), text(Price2), lire());
}

// Refills the list with the department's price rows, under headers supplied together with them.
void PLUREP::ShowData() { common::FillRows(*ListView1, PriceListHeaders(), PriceListRows(text(Department), lire())); }

// In the article list, a click on the code or description header asks for a search text and
// narrows the rows. Other headers have no effect beyond the focus.
void PLUREP::ListView1_ColumnClick(int column)
{
    const QString header = ListView1->columnCaption(column);
    if (FiltroAbilitato && (header == QLatin1String("CODICE") || header == QLatin1String("DESCRIZIONE"))) {
        const QString t = common::AskTrova(this).trimmed();
        if (t != common::TrovaAnnullato) {
            // The search is added to FiltroLista itself, which later refills reuse until a
            // department change through its field or a missing department clears it.
            common::lists::NarrowArticleFilter(FiltroLista, header, t);
            fillArticleList();
        }
    }
    // The focus returns to the list even after an abandoned search.
    ListView1->setFocus();
}

// Saves the prices in the fields and makes room for the next article. The first price is required,
// while the second is passed on even when blank. The department stays, so several of its articles
// can be changed in a row.
void PLUREP::save()
{
    if (text(Article).trimmed().isEmpty()) {
        ui::MsgBox(QStringLiteral("Digitare il codice PLU."), ui::mb::Exclamation, kServiceTitle);
        return;
    }
    if (text(Price1).trimmed().isEmpty()) {
        ui::MsgBox(QStringLiteral("Digitare il prezzo di vendita."), ui::mb::Exclamation, kServiceTitle);
        return;
    }
    const PriceSave result = ModifyData();
    if (result == PriceSave::Refused || result == PriceSave::Failed)
        return;  // the fields keep what was typed
    ShowData();
    Msk1[Article]->clear();
    Msk1[Price1]->clear();
    Msk1[Price2]->clear();
    Label2[1]->clear();
    // Setting the focus on a field that already has it raises no focus event, so the handler is
    // called directly to rebuild the list.
    if (Msk1[Article]->hasFocus())
        Msk1_GotFocus(Article);
    else
        Msk1[Article]->setFocus();
}

void PLUREP::Command2_Click(int index)
{
    ui::HourglassScope hourglass;
    try {
        switch (index) {
        case 0: save(); break;
        case 1: TransmitPrices(this); break;
        case 2: {
            // A blank or unreadable department becomes 0 and travels as the text "0". CodRepOf
            // turns it back into a number, and PLUPRT then offers only the price-change list.
            const auto code = FieldNumber(text(Department)).value_or(0);
            // The name must match the one under which RegisterPluPrint registers the window.
            OpenArticleSubWindow(QStringLiteral("PLUPRT"), this,
                                 {QString::number(qint64(code)), QString(), Label2[0]->text(), QString()});
            break;
        }
        case 3: done(0); break;
        case 4:
            Msk1[Department]->clear();
            Label2[0]->clear();
            ListView1->clearItems();
            ClearMask();
            break;
        default: break;
        }
    } catch (const basic::BasicError& e) {
        // Catches what the button actions let through, so a BasicError ends in a box and the
        // window stays open.
        common::Show(common::ErrorBoxForm::QuietError(), QStringLiteral("Command2_Click"), e);
    }
}

void ShowPLUREP(QWidget* owner)
{
    // The window is a local object, so the modal call has to last until the user closes it.
    PLUREP window(owner);
    ui::ShowModal(&window);
}

}  // namespace talvero::masters::articles
