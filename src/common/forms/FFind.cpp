/*
 * Builds a modal lookup dialog around one SQL text and keeps the picked row for its caller. The
 * constructor makes the list and the buttons, then Form_Load sets the sizes and ShowData runs the
 * query, so the list is filled before the dialog appears. Button clicks, a double click and
 * reject() meet in Command1_Click, which closes the dialog or runs a search. ShowFFind reads
 * FFindItem after the modal call returns and does not look at the result code.
 */
#include "common/forms/FFind.h"

#include "common/ErrorBox.h"

#include "common/forms/CenterForm.h"
#include "common/forms/DialogLook.h"
#include "state/ListGlobals.h"
#include "common/forms/ListInc.h"
#include "common/forms/ListView.h"
#include "common/forms/ScreenUnits.h"
#include "common/forms/Trova.h"
#include "common/forms/Twips.h"
#include "common/lists/FFindQuery.h"
#include "common/lists/FFindSearch.h"
#include "platform/ui/Ui.h"

#include <QPushButton>
#include <QStyle>

namespace talvero::common {

namespace {

constexpr int kButtonWidth = 1905;  // twips, the width of every button (the hidden one keeps its place)
constexpr int kButtonHeight = 495;

// Cell 0 becomes the item's text and the others its sub-items. Cells beyond the last column are
// dropped: with 3 columns, a row of 5 cells shows cells 0 to 2. The shared LvItem is left on the
// row added last.
void fillRow(ListView& list, const ListRow& row)
{
    LvItem = list.addItem(row.text());
    for (int c = 1; c < row.cells.size() && c < list.columnHeaderCount(); ++c)
        LvItem->setText(c, row.cells.at(c));
}

}  // namespace

FFind::FFind(const QString& sql, const QString& tabella, QWidget* parent)
    : QDialog(parent), FFindTabella(tabella), sql_(sql)
{
    setObjectName(QStringLiteral("FFind"));
    ApplyDialogLook(*this);
    setWindowTitle(QStringLiteral("Trova valore in tabella"));

    ListView1 = new ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    const QStyle::StandardPixmap icons[4] = {QStyle::SP_DialogApplyButton, QStyle::SP_DialogCloseButton,
                                             QStyle::SP_CustomBase, QStyle::SP_FileDialogContentsView};
    const char* captions[4] = {"&Accetta", "&Esci", "&Inserisci nuovo valore ", "&Ricerca"};
    for (int i = 0; i < 4; ++i) {
        Command1[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        // SP_CustomBase serves here as the mark for "no icon", so button 2 stays without one.
        if (icons[i] != QStyle::SP_CustomBase)
            Command1[i]->setIcon(style()->standardIcon(icons[i]));
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    Command1[0]->setDefault(true);
    connect(ListView1, &ListView::DblClick, this, [this] { Command1_Click(0); });

    Form_Load();
    // Centring comes after Form_Load, because layoutControls fixes the dialog's size there.
    CenterOnScreen(*this);
}

void FFind::Form_Load()
{
    SetListViewExStyle(*ListView1, ListView::LVS_EX_FULLROWSELECT, true);
    {
        ui::HourglassScope busy;
        layoutControls();
    }
    ShowData();
}

void FFind::layoutControls()
{
    const QSize area = ScreenSize();
    setFixedSize(area.width() - Twips(1500), area.height() - Twips(1500));
    const int buttonHeight = Twips(kButtonHeight);
    ListView1->setGeometry(0, 0, width(), height() - buttonHeight - Twips(400));
    const int top = ListView1->height();
    // The hidden button 2 still takes its slot, so button 3 starts three button widths from the
    // left, not two.
    for (int i = 0; i < 4; ++i)
        Command1[i]->setGeometry(ListView1->x() + i * Twips(kButtonWidth), top, Twips(kButtonWidth), buttonHeight);
    Command1[2]->hide();
}

void FFind::ShowData()
{
    ui::HourglassScope busy;
    ListView1->setView(ListView::lvwReport);
    ListView1->clearItems();
    ListView1->clearColumns();
    const ListTable table = lists::LoadFFindTable(sql_);
    for (const QString& caption : table.captions)
        LvColumn = ListView1->addColumn(caption);
    for (const ListRow& row : table.rows)
        fillRow(*ListView1, row);
    // Rows that came with a failed read are already in the list when the box appears; a failed
    // read without rows does not beep.
    if (table.failed()) {
        Show(ErrorBoxForm::ProcedureError(), QStringLiteral("ShowData"), *table.errorNumber, table.errorDescription);
    } else if (table.rows.isEmpty()) {
        ui::Beep();  // an empty result is told by a beep alone
    }
    ListView1->hide();
    AutoSizeListView(*ListView1, LVSCW_AUTOSIZE_USEHEADER);
    ListView1->show();
}

// Searches the rows now on show, not the query's result, so a second search narrows what the first
// one left. Only ListaRicerca changes; the display waits for ShowList.
bool FFind::SearchList(const QString& text)
{
    QList<ListRow> rows;
    for (int r = 0; r < ListView1->itemCount(); ++r)
        rows << ListRow{ListView1->rowTexts(ListView1->item(r))};
    ListaRicerca = lists::SearchList(rows, text, ListView1->columnHeaderCount());
    return !ListaRicerca.isEmpty();
}

// The columns stay as ShowData made them. Without a match the list ends up empty, and it takes
// ShowData to bring the full set back.
void FFind::ShowList()
{
    ListView1->clearItems();
    for (const ListRow& row : ListaRicerca)
        fillRow(*ListView1, row);
    AutoSizeListView(*ListView1, LVSCW_AUTOSIZE_USEHEADER);
}

void FFind::Command1_Click(int index)
{
    ui::HourglassScope busy;
    switch (index) {
    case 0: {
        const QTreeWidgetItem* chosen = ListView1->SelectedItem();
        FFindItem = ListRow{ListView1->rowTexts(chosen)};
        FFindCodice = FFindItem.text();
        FFindTabella.clear();
        done(QDialog::Accepted);
        break;
    }
    case 1:
        FFindCodice.clear();
        FFindTabella.clear();
        // ShowFFind returns this blank row, which is how its caller learns that nothing was
        // chosen.
        FFindItem = ListRow{};
        done(QDialog::Rejected);
        break;
    case 3: {
        TrovaFiltro = AskTrova(this, common::TrovaCampo);
        // An empty or cancelled prompt leaves the list as it is, though TrovaFiltro already holds
        // that answer.
        if (!TrovaFiltro.isEmpty() && TrovaFiltro != TrovaAnnullato) {
            SearchList(TrovaFiltro);
            ShowList();
        }
        break;
    }
    default: break;
    }
}

// QDialog::done() does not call reject(), so going through the exit button cannot recurse.
void FFind::reject() { Command1_Click(1); }

ListRow ShowFFind(QWidget* owner, const QString& sql, const QString& tabella)
{
    FFind find(sql, tabella, owner);
    ui::ShowModal(&find);
    return find.FFindItem;
}

}  // namespace talvero::common
