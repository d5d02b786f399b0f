/*
 * Supplies the particulars of the beef labelling window with plants and a fattening list to the
 * shared BeefLabelWindow.
 */
#include "masters/departments/forms/ETINOR.h"

#include "masters/departments/forms/BeefLabelWindow.h"

namespace talvero::masters::departments {

namespace {

// Command1(1) and (3) list the plants of the place chosen by Command1(0) and (2).
const BeefLabelForm& etinorForm()
{
    // Static, as the window holds just a reference to it. A plant's number is a label, not a
    // button: button 0 fills Label2(1), which button 1 reads as its place, and button 2 fills
    // Label2(3) for button 3. Inserting a button shifts these numbers.
    static const BeefLabelForm form{
        "ETINOR",
        "Etichettatura carni bovine",
        EtinorTable(),
        {{BeefLookup::Place}, {BeefLookup::Plant, 1}, {BeefLookup::Place}, {BeefLookup::Plant, 3}, {BeefLookup::Place},
         {BeefLookup::Breed}},
        {{{{"Cod. identificativo:", -1}}},
         {{{"Macellato in:", 0}, {nullptr, 1}}},
         {{{"Sezionato in:", 2}, {nullptr, 3}}, false, "Line1"},
         {{{"Nato in:", 4}}},
         {{{"Ingrassato in:", -1}}, true},
         {{{"Razza:", 5}}}},
        false};
    return form;
}

}  // namespace

QDialog* NewETINOR(const QString& department, const QString& description, QWidget* parent)
{
    return new BeefLabelWindow(etinorForm(), department, description, parent);
}

}  // namespace talvero::masters::departments
