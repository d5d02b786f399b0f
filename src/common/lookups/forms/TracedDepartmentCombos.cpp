#include "common/lookups/forms/TracedDepartmentCombos.h"

#include "common/forms/ListInc.h"
#include "common/forms/ListView.h"
#include "common/lookups/LookupQuery.h"
#include "common/lookups/TracedDepartments.h"

#include <QComboBox>

namespace talvero::lookups {

namespace {

// After a complete fill the first item is chosen and the list shown; after a failed one the
// items read stay, with nothing chosen.
bool showChoices(QComboBox* combo, const ListFill& fill)
{
    combo->addItems(fill.items);
    if (fill.items.isEmpty())
        return false;
    if (fill.failed) {
        combo->setCurrentIndex(-1);
    } else {
        combo->setCurrentIndex(0);
        combo->setVisible(true);
    }
    return true;
}

}  // namespace

bool CaricaComboRepTracc(QComboBox* combo)
{
    combo->clear();
    return showChoices(combo, RepTraccItems());
}

bool CaricaComboRepTraccUtente(QComboBox* combo)
{
    combo->clear();
    return showChoices(combo, RepTraccUtenteItems());
}

bool CaricaListaTestiTxtDir(common::ListView& list, int16_t department, int16_t column)
{
    PointerScope busy(Pointer::Busy);
    list.clearColumns();
    list.clearItems();
    list.setView(common::ListView::lvwReport);
    list.addColumn(QStringLiteral("DESCRIZIONE"));
    const ListFill fill = TestiTxtDirItems(department, column);
    for (const QString& text : fill.items)
        list.addItem(text);
    if (fill.failed)
        return false;
    // Hidden while sized, so that the list is drawn once.
    const bool wasHidden = list.isHidden();
    list.hide();
    common::AutoSizeListView(list, common::LVSCW_AUTOSIZE_USEHEADER);
    list.setHidden(wasHidden);
    return true;
}

}  // namespace talvero::lookups
