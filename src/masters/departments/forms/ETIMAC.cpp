/*
 * Supplies the minced-beef particulars, table, lookup buttons and rows, to the shared
 * BeefLabelWindow, which does all the work.
 */
#include "masters/departments/forms/ETIMAC.h"

#include "masters/departments/forms/BeefLabelWindow.h"

namespace talvero::masters::departments {

namespace {

const BeefLabelForm& etimacForm()
{
    // Static because BeefLabelWindow keeps only a reference to the form, so it must outlive every
    // window. Row cells name buttons by their position in the button list: "Razza:" uses 3, the
    // breed lookup, which fills Label2(4).
    static const BeefLabelForm form{"ETIMAC",
                                    "Etichettatura carni bovine macinate",
                                    EtimacTable(),
                                    {{BeefLookup::Place}, {BeefLookup::Place}, {BeefLookup::Place}, {BeefLookup::Breed}},
                                    {{{{"Cod. identificativo:", -1}}},
                                     {{{"Macellato in:", 0}, {"Preparato in:", 1}}, false, "Line2"},
                                     {{{"Origine in:", 2}}},
                                     {{{"Razza:", 3}}}},
                                    true};
    return form;
}

}  // namespace

QDialog* NewETIMAC(const QString& department, const QString& description, QWidget* parent)
{
    return new BeefLabelWindow(etimacForm(), department, description, parent);
}

}  // namespace talvero::masters::departments
