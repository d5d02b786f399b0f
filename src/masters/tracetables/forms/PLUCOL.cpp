/*
 * Edits the ten traceability entries of one article and registers the two article trace windows by
 * name. The constructor builds the column part, empties it and loads the stored entries; the
 * buttons then save, delete, clear or close. The entries live in the fields of the column part,
 * numbered from 1, while the lists exchanged with the load and save functions count from 0.
 */
#include "masters/tracetables/forms/PLUCOL.h"

#include "common/forms/CenterForm.h"
#include "common/forms/DialogLook.h"
#include "common/forms/ListFillers.h"
#include "lots/LotList.h"
#include "lots/TraceLookups.h"
#include "masters/frame/MasterTableSpec.h"
#include "masters/frame/forms/TableWindowKit.h"
#include "masters/tracetables/ArticleTraceColumns.h"
#include "masters/tracetables/forms/PLUCOLREP.h"
#include "masters/tracetables/forms/TraceColumnFields.h"
#include "masters/tracetables/forms/TraceWindowButtons.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"

#include <QPushButton>
#include <memory>

namespace talvero::masters::tracetables {

namespace {

const ReplacePart& Boxes()
{
    static const ReplacePart part{};
    return part;
}

// Column titles come from row 0 of the general lot table, and the text beside a field from the row
// typed in it.
TraceColumnFields::Sources GeneralLotColumns()
{
    return {.title = [](int k) { return lots::GetTestoRTRCGenerale(QStringLiteral("0"), int16_t(k)); },
            .text = [](const QString& row, int k) { return lots::GetTestoRTRCGenerale(row, int16_t(k)); },
            .fillList = [](common::ListView& list, int k) { common::FillListView(list, lots::CaricaListaLotti(int16_t(k))); }};
}

}  // namespace

PLUCOL::PLUCOL(const articles::ArticleContext& article, QWidget* parent)
    : QDialog(parent, common::NoControlBoxFlags), article_(article)
{
    SetUpTableWindow(*this, "PLUCOL",
                     QStringLiteral("Tracciabilità diretta %1 %2").arg(article.departmentDescription, article.description),
                     10320, 4740);
    // Has to exist before the next lines, which place the buttons 120 twips below its bottom and
    // fill its fields.
    columns = new TraceColumnFields(this, GeneralLotColumns(), 120, 6240);
    MakeTraceButtons(this, Command1, false, columns->bottom() + 120, [this](int i) { Command1_Click(i); });
    ClearMask();
    LoadData();
}

void PLUCOL::ClearMask() { columns->ClearMask(); }

void PLUCOL::LoadData()
{
    try {
        ui::HourglassScope hourglass;
        if (const std::optional<QString> trcdir = LoadTrcDir(article_.department, article_.article)) {
            const QStringList entries = EntriesOf(*trcdir);
            // value() gives an empty string past the end of the list, so with three stored entries
            // fields 4 to 10 become empty.
            for (int k = 1; k <= kTraceColumns; ++k)
                columns->setEntry(k, entries.value(k - 1));
        }
    } catch (const basic::BasicError&) {  // the opening goes on with empty fields
    }
}

// A failed save returns before the fields are rewritten, so what was typed stays for another try.
void PLUCOL::SaveData()
{
    QStringList entries;
    for (int k = 1; k <= kTraceColumns; ++k)
        entries << columns->entry(k);
    try {
        ui::HourglassScope hourglass;
        entries = SaveTrcDir(article_.department, article_.article, entries);
    } catch (const basic::BasicError&) {
        Boxes().tellFailed(Boxes().saveFailed);
        return;
    }
    // Indexing with [] needs one returned entry for each column, unlike value() in LoadData.
    for (int k = 1; k <= kTraceColumns; ++k)
        columns->setEntry(k, entries[k - 1]);  // the saved values, now with two digits
    Boxes().tellDone(Boxes().saved);
}

// A failed deletion is reported; a successful one shows no box of its own.
void PLUCOL::DeleteData()
{
    if (Boxes().ask(QStringLiteral("Siete sicuri di voler cancellare i dati di tracciabilità"))) {
        try {
            ui::HourglassScope hourglass;
            MarkTrcDirDeleted(article_.department, article_.article);
        } catch (const basic::BasicError&) {
            Boxes().tellFailed(Boxes().deleteFailed);
        }
    }
    ClearMask();
}

void PLUCOL::Command1_Click(int index)
{
    switch (index) {
    case 0: SaveData(); break;
    case 1: DeleteData(); break;
    case 3: ClearMask(); break;
    case 4: done(0); break;
    default: break;  // "&Stampa" prints nothing
    }
}

namespace {

// Window needs a constructor taking the context and the owner. The unique_ptr destroys the window
// as soon as exec returns, instead of leaving it to its parent, and Qt then takes it off the
// parent's list of children.
template <typename Window>
void RegisterModal(const char* name)
{
    articles::RegisterArticleSubWindow(QString::fromLatin1(name), [](QWidget* owner, const articles::ArticleContext& c) {
        const std::unique_ptr<Window> window(new Window(c, owner));
        common::CenterForm(*window);
        window->exec();
    });
}

}  // namespace

void RegisterArticleTraceColumns()
{
    RegisterModal<PLUCOL>("PLUCOL");
    // Opened in place of PLUCOL only while ModoCodiciBrevi is not 0, which it never is.
    RegisterModal<PLUCOLREP>("PLUCOLREP");
}

}  // namespace talvero::masters::tracetables
