#include "common/lookups/forms/TracedDepartmentCombos.h"

#include "common/lookups/LookupQuery.h"
#include "common/lookups/TracedDepartments.h"

#include <QComboBox>
#include <QTreeWidget>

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

bool CaricaListaTestiTxtDir(QTreeWidget* list, int16_t department, int16_t column)
{
    PointerScope busy(Pointer::Busy);
    list->clear();
    list->setColumnCount(1);
    list->setHeaderLabels({QStringLiteral("DESCRIZIONE")});
    const ListFill fill = TestiTxtDirItems(department, column);
    for (const QString& text : fill.items)
        list->addTopLevelItem(new QTreeWidgetItem(QStringList{text}));
    if (fill.failed)
        return false;
    // Each column as wide as its header or its widest entry, sized without repainting in between.
    list->setUpdatesEnabled(false);
    for (int c = 0; c < list->columnCount(); ++c)
        list->resizeColumnToContents(c);
    list->setUpdatesEnabled(true);
    return true;
}

}  // namespace talvero::lookups
