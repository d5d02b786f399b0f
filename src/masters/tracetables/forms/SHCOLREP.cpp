/*
 * Maintains the short codes of one department: a code with its description, ten trace columns and
 * a weight and a piece limit. A change of the code box clears the other fields and loads that
 * code; the buttons save, delete, clear or send. The list belongs to the column part but is
 * shared: ColonnaCorrente tells whose rows it holds, and 0 stands for the code box. Msk1 numbers
 * the fields of the whole window, with 0 and 1 at the top, 2 to 11 for the columns and 12 and 13
 * for the limits.
 */
#include "masters/tracetables/forms/SHCOLREP.h"

#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/ListFillers.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "masters/frame/MasterTableSpec.h"
#include "masters/frame/forms/TableWindowKit.h"
#include "masters/tracetables/ArticleTraceColumns.h"
#include "masters/tracetables/DepartmentShortCodes.h"
#include "masters/tracetables/DirectTexts.h"
#include "masters/tracetables/forms/TraceColumnFields.h"
#include "masters/tracetables/forms/TraceWindowButtons.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"

#include <QPushButton>

namespace talvero::masters::tracetables {

namespace {

// Twips. The description box ends at 480 + 285 = 765, just above the columns.
constexpr int kColumnsTop = 840;

const ReplacePart& Boxes()
{
    static const ReplacePart part{.saveFailed = QStringLiteral("E' accaduto un'errore durante il salvataggio dei dati")};
    return part;
}

int16_t Number16(const QString& text) { return int16_t(basic::Val(text)); }

// The index goes into the names of both label and box, so it should be the slot of Msk1 the box is
// stored in. The caption sits 30 twips lower than the box to line up with its text.
common::MaskEdBox* PlacedField(QWidget* window, int index, const QString& caption, const QString& mask, int top,
                               int width)
{
    PlacedLabel(window, common::ArrayName("Label1", index), caption, 120, top + 30);
    common::MaskEdBox* field = common::NamedMaskField(window, common::ArrayName("Msk1", index));
    field->setMask(mask);
    common::PlaceTwips(*field, 2520, top, width, 285);
    return field;
}

}  // namespace

SHCOLREP::SHCOLREP(const QString& department, const QString& description, QWidget* parent)
    : QDialog(parent, common::NoControlBoxFlags), department_(department)
{
    TraceColumnFields::Sources sources = DirectTextColumns(department);
    // Provisional titles. LoadRigaZeroRep puts the stored ones over them at the end of the
    // constructor, so a column without a stored title, or a failed read, still shows "Colonna 3"
    // and the like.
    sources.title = [](int k) { return QStringLiteral("Colonna %1").arg(k); };
    Msk1[0] = PlacedField(this, 0, QStringLiteral("Codice breve"), QStringLiteral("###"), 120, 600);
    Msk1[1] = PlacedField(this, 1, QStringLiteral("Descrizione"), QString(20, QLatin1Char('&')), 480, 3300);
    columns = new TraceColumnFields(this, sources, kColumnsTop, 6240);
    // These slots point to the fields of the column part, which uses the same numbering: column 1
    // is slot 2, column 10 is slot 11.
    for (int k = 1; k <= kTraceColumns; ++k)
        Msk1[k + 1] = columns->Msk1[k + 1];
    const int limits = columns->bottom();
    Msk1[12] = PlacedField(this, 12, QStringLiteral("Limite in peso"), QStringLiteral("#######"), limits, 1050);
    Msk1[13] = PlacedField(this, 13, QStringLiteral("Limite in pezzi"), QStringLiteral("#######"), limits + 360, 1050);
    SetUpTableWindow(*this, "SHCOLREP", QStringLiteral("Codici brevi - %1 %2").arg(department, description), 10320,
                     limits + 1620);
    connect(Msk1[0], &common::MaskEdBox::Change, this, [this] { codeChanged(); });
    // Just the window's own four boxes; focus in the trace columns is left to the column part.
    for (int i : {0, 1, 12, 13})
        connect(Msk1[i], &common::MaskEdBox::GotFocus, this, [this, i] { focused(i); });
    // Goes over the whole array, so each slot must be filled before this loop.
    for (common::MaskEdBox* field : Msk1)
        connect(field, &common::MaskEdBox::LostFocus, this, [this] { limitsNotEmpty(); });
    connect(columns->ListView1, &common::ListView::ItemClick, this, [this](QTreeWidgetItem*) { listClicked(); });
    MakeTraceButtons(this, Command1, true, limits + 840, [this](int i) { Command1_Click(i); });
    ClearMask();
    if (!LoadRigaZeroRep())
        ui::MsgBox(QStringLiteral("E'accaduto un'errore durante la lettura della riga di intestazione"), ui::mb::Critical,
                   Boxes().errorTitle);
}

// Does not touch the code box: codeChanged calls this while a code is being entered, and the
// digits must stay.
void SHCOLREP::ClearMask()
{
    Msk1[1]->setText(QString());
    columns->empty();
    Msk1[12]->setText(QStringLiteral("0"));
    Msk1[13]->setText(QStringLiteral("0"));
}

bool SHCOLREP::LoadRigaZeroRep()
{
    try {
        ui::HourglassScope hourglass;
        const auto titles = DirectTextRow(department_, QStringLiteral("0"));
        // A title that is Null is skipped and leaves the provisional one.
        for (int k = 1; k <= kTraceColumns; ++k)
            if (titles[size_t(k - 1)])
                columns->setTitle(k, *titles[size_t(k - 1)]);
        return true;
    } catch (const basic::BasicError&) {
        return false;
    }
}

// Relies on codeChanged having cleared the fields. A code not yet stored returns early and leaves
// them empty, with both limits at 0, ready for a new entry.
void SHCOLREP::LoadData()
{
    try {
        ui::HourglassScope hourglass;
        const std::optional<DepartmentShortCode> code = LoadDepartmentShortCode(department_, Msk1[0]->Text());
        if (!code)
            return;
        Msk1[1]->setText(code->description);
        for (int k = 1; k <= kTraceColumns; ++k)
            columns->setEntry(k, code->columns.value(k - 1));
        Msk1[12]->setText(code->weightLimit);
        Msk1[13]->setText(code->pieceLimit);
    } catch (const basic::BasicError&) {  // a failed load says nothing
    }
}

// Shows no message itself; the result tells the button handler which box to show. The limits go
// out as they stand in the boxes, so limitsNotEmpty has to run first.
bool SHCOLREP::SaveData()
{
    DepartmentShortCode fields{.description = Msk1[1]->Text(),
                               .weightLimit = Msk1[12]->Text(),
                               .pieceLimit = Msk1[13]->Text()};
    for (int k = 1; k <= kTraceColumns; ++k)
        fields.columns << columns->entry(k);
    try {
        ui::HourglassScope hourglass;
        const QStringList padded = SaveDepartmentShortCode(department_, Msk1[0]->Text(), fields);
        // Puts the saved form of the entries back in the fields, one for each column. On an error
        // this is skipped and the typed values stay.
        for (int k = 1; k <= kTraceColumns; ++k)
            columns->setEntry(k, padded[k - 1]);
        return true;
    } catch (const basic::BasicError&) {
        return false;
    }
}

// Clearing comes first so that nothing of the previous code is left: when 1 becomes 12, the data
// of code 1 goes before code 12 is looked up. An empty code or 0 loads nothing.
void SHCOLREP::codeChanged()
{
    ClearMask();
    if (basic::Val(Msk1[0]->Text()) > 0)
        LoadData();
}

// Rows and headings left by another field are removed first. Boxes 1, 12 and 13 have no list of
// their own, so for them it stays empty.
void SHCOLREP::focused(int index)
{
    columns->ColonnaCorrente = index;
    columns->ListView1->clearItems();
    columns->ListView1->clearColumns();
    if (index == 0)
        common::CaricaListaShCodeRep(*columns->ListView1, Number16(department_));
}

// Runs whenever a field loses the focus, so an emptied limit turns back into "0" before it can be
// saved.
void SHCOLREP::limitsNotEmpty()
{
    for (int i : {12, 13})
        if (Msk1[i]->Text().trimmed().isEmpty())
            Msk1[i]->setText(QStringLiteral("0"));
}

void SHCOLREP::listClicked()
{
    if (columns->ColonnaCorrente != 0)
        return;  // the column fields take their rows through the column part
    // The first column of the list holds the code. SelectedItem may give null, hence the test.
    if (const QTreeWidgetItem* line = columns->ListView1->SelectedItem()) {
        Msk1[0]->setText(line->text(0));
        limitsNotEmpty();
    }
}

void SHCOLREP::Command1_Click(int index)
{
    switch (index) {
    case 0:
    {
        limitsNotEmpty();  // the button takes the focus from the box being edited
        const bool saved = SaveData();
        if (saved)
            Boxes().tellDone(Boxes().saved);
        else
            Boxes().tellFailed(Boxes().saveFailed);
        // Focus returning to the code box runs focused(0), which fills the list of codes again
        // after the save.
        Msk1[0]->setFocus();
        break;
    }
    case 1:
        if (Boxes().ask(QStringLiteral("Siete sicuri di voler cancellare il codice breve selezionato"))) {
            try {
                ui::HourglassScope hourglass;
                MarkDepartmentShortCodeDeleted(department_, Msk1[0]->Text());
                // Inside the try, so the confirmation appears only once the deletion has gone
                // through without an error.
                Boxes().tellDone(QStringLiteral("Codice breve cancellato"));
            } catch (const basic::BasicError&) {
                Boxes().tellFailed(QStringLiteral("E' accaduto un'errore durante la cancellazione del codice breve"));
            }
        }
        ClearMask();
        Msk1[0]->setFocus();
        break;
    case 3:
        ClearMask();
        Msk1[0]->setFocus();
        break;
    case 4: done(0); break;
    case 5: {
        ui::HourglassScope hourglass;
        SendDepartmentShortCodes(department_);
        break;
    }
    default: break;
    }
}

}  // namespace talvero::masters::tracetables
