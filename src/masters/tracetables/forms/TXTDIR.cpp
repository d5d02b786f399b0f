/*
 * Runs the dialog that shows and edits one row of a department's direct texts, where row 0 holds
 * the titles of the columns. The row box drives the rest: a change in it blanks the cells,
 * refreshes the titles and reads the row. The box that last took the focus decides what the list
 * offers and which box a click on a line fills. Picking from the list changes only the boxes on
 * screen; the texts are saved when the insert button is pressed.
 */
#include "masters/tracetables/forms/TXTDIR.h"

#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/ListFillers.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "masters/frame/MasterTableSpec.h"
#include "masters/frame/forms/TableWindowKit.h"
#include "masters/tracetables/DirectTexts.h"
#include "masters/tracetables/forms/TraceWindowButtons.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"

#include <QLabel>
#include <QPushButton>

namespace talvero::masters::tracetables {

namespace {

// In twips: cell n stands at 480 + n * 360, so the fourth one (n = 3) is at 1560.
constexpr int kTop = 480, kRowStep = 360;

const ReplacePart& Boxes()
{
    static const ReplacePart part{};
    return part;
}

// Val reads the leading number, so "012" gives 12 and a text without a number gives 0; the result
// has to fit 16 bits.
int16_t DepartmentNumber(const QString& department) { return int16_t(basic::Val(department)); }

}  // namespace

TXTDIR::TXTDIR(const QString& department, const QString& description, QWidget* parent)
    : QDialog(parent, common::NoControlBoxFlags), department_(department)
{
    SetUpTableWindow(*this, "TXTDIR", QStringLiteral("Testi diretti - %1 %2").arg(department, description), 10800,
                     kTop + kDirectTextColumns * kRowStep + 900);
    PlacedLabel(this, QStringLiteral("Label1_0"), QStringLiteral("Riga"), 120, 150);
    Msk1[0] = common::NamedMaskField(this, common::ArrayName("Msk1", 0));
    Msk1[0]->setMask(QStringLiteral("##"));
    common::PlaceTwips(*Msk1[0], 1800, 120, 450, 285);
    connect(Msk1[0], &common::MaskEdBox::Change, this, [this] { rowChanged(); });
    connect(Msk1[0], &common::MaskEdBox::GotFocus, this, [this] { focused(0); });
    for (int n = 0; n < kDirectTextColumns; ++n) {
        const int y = kTop + n * kRowStep;
        // Titles sit two places further on in Label1 than their cells in Text1: cell 0 goes with
        // Label1[2], cell 9 with Label1[11].
        Label1[n + 2] = PlacedLabel(this, common::ArrayName("Label1", n + 2), QString(), 120, y + 30);
        Text1[n] = common::NamedMaskField(this, common::ArrayName("Text1", n));
        Text1[n]->setMaxLength(20);
        common::PlaceTwips(*Text1[n], 1800, y, 3300, 285);
        connect(Text1[n], &common::MaskEdBox::GotFocus, this, [this, n] { focused(n + 1); });
    }
    ListView1 = new common::ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    common::PlaceTwips(*ListView1, 5280, 120, 5400, kTop + kDirectTextColumns * kRowStep - 195);
    connect(ListView1, &common::ListView::ItemClick, this, [this](QTreeWidgetItem*) { listClicked(); });
    // The last argument empties the list when a button takes the focus; remembered keeps its value
    // then.
    MakeTraceButtons(this, Command1, true, kTop + kDirectTextColumns * kRowStep + 120, [this](int i) { Command1_Click(i); },
                     [this] { emptyList(); });
    // The title labels were created without text, so this call gives them their defaults, from
    // "Colonna 1" on.
    ClearMask();
}


// Leaves the row box alone, because rowChanged calls this while that box holds the number about to
// be read.
void TXTDIR::ClearMask()
{
    for (int n = 0; n < kDirectTextColumns; ++n) {
        Text1[n]->setText(QString());
        Label1[n + 2]->setText(QStringLiteral("Colonna %1").arg(n + 1));
        Label1[n + 2]->adjustSize();
    }
}

// Turns a BasicError into false. The row is read before a label is touched, so a failed read keeps
// the default titles that ClearMask has set.
bool TXTDIR::LoadRigaZero()
{
    try {
        ui::HourglassScope hourglass;
        const auto titles = DirectTextRow(department_, QStringLiteral("0"));
        for (int n = 0; n < kDirectTextColumns; ++n)
            if (titles[size_t(n)]) {  // a Null title leaves the default
                Label1[n + 2]->setText(*titles[size_t(n)]);
                Label1[n + 2]->adjustSize();
            }
        return true;
    } catch (const basic::BasicError&) {
        return false;
    }
}

// A Null cell is shown blank. When the read fails, the cells stay as rowChanged left them, which
// is empty.
bool TXTDIR::LoadData()
{
    try {
        ui::HourglassScope hourglass;
        const auto texts = DirectTextRow(department_, Msk1[0]->Text());
        for (int n = 0; n < kDirectTextColumns; ++n)
            Text1[n]->setText(texts[size_t(n)].value_or(QString()));
        return true;
    } catch (const basic::BasicError&) {
        return false;
    }
}

// For row 5 the titles come from row 0 and the cells from row 5; if the titles cannot be read, the
// method stops with the cells blank. Row 0 skips that check, since it is the title row itself: its
// texts load into the cells and can be edited there. An empty box also counts as 0 for Val and
// ends before the read.
void TXTDIR::rowChanged()
{
    ClearMask();
    const QString row = Msk1[0]->Text();
    if (basic::Val(row) > 0 && !LoadRigaZero()) {
        ui::MsgBox(QStringLiteral("Non è stata inserita la riga di descrizione delle colonne. Inserire tale riga prima "
                                  "di procedere con l'inserimento degli altri dati"),
                   ui::mb::Critical, Boxes().errorTitle);
        return;
    }
    if (row.trimmed().isEmpty())
        return;
    if (!LoadData())
        ui::MsgBox(QStringLiteral("E'accaduto un'errore durante la lettura delle informazioni"), ui::mb::Information,
                   Boxes().errorTitle);
}

void TXTDIR::emptyList()
{
    ListView1->clearItems();
    ListView1->clearColumns();
}

// A cell's box number is one above its column: Text1[3] arrives as box 4 and asks for the texts of
// column 3.
void TXTDIR::focused(int box)
{
    remembered = box;
    emptyList();
    if (box == 0)
        common::CaricaListaTxtDir(*ListView1, DepartmentNumber(department_));
    else
        common::CaricaListaTestiColonna(*ListView1, DepartmentNumber(department_), int16_t(box - 1));
}

void TXTDIR::listClicked()
{
    const QTreeWidgetItem* line = ListView1->SelectedItem();
    if (!line)
        return;
    // Filling the row box sets off rowChanged, so a click on a row also loads it.
    if (remembered == 0)
        Msk1[0]->setText(line->text(0));
    else
        Text1[remembered - 1]->setText(line->text(0));
}

// The index is the button's place in Command1, counting the hidden one: 0 inserts, 1 deletes, 3
// cancels, 4 closes and 5 transmits.
void TXTDIR::Command1_Click(int index)
{
    const QString row = Msk1[0]->Text();
    switch (index) {
    case 0: {
        QStringList texts;
        for (common::MaskEdBox* cell : Text1)
            texts << cell->Text();
        try {
            ui::HourglassScope hourglass;
            SaveDirectTextRow(department_, row, texts);
            Boxes().tellDone(Boxes().saved);
        } catch (const basic::BasicError&) {
            Boxes().tellFailed(Boxes().saveFailed);
        }
        break;
    }
    case 1:
        try {
            ui::HourglassScope hourglass;
            MarkDirectTextRowDeleted(department_, row);
            Boxes().tellDone(QStringLiteral("Informazioni cancellate"));
        } catch (const basic::BasicError&) {
            Boxes().tellFailed(Boxes().deleteFailed);
        }
        // The box is emptied after a failed deletion too, and its change blanks the cells through
        // rowChanged.
        Msk1[0]->setText(QString());
        break;
    case 3:
        ClearMask();
        Msk1[0]->setText(QString());
        break;
    case 4: done(0); break;
    case 5: {
        ui::HourglassScope hourglass;
        // Failure is reported here by a false result, unlike the save and the deletion, which
        // throw.
        if (!SendDirectTexts(department_))
            Boxes().tellFailed(QStringLiteral("E'accaduto un'errore durante l'elaborazione del file comando"));
        break;
    }
    default: break;
    }
}

}  // namespace talvero::masters::tracetables
