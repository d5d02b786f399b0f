/*
 * Describes the VAT rates window as a layout and joins it to VatRatesTable() in a MasterWindow,
 * which does the rest.
 */
#include "masters/departments/forms/IVA.h"

#include "masters/departments/VatRates.h"

namespace talvero::masters {

MasterWindow* NewIVA(QWidget* parent)
{
    // Static, so it is built on the first call and outlives the windows made from it.
    static const MasterLayout layout{
        .width = 6780,
        .height = 4950,
        .captions = {{0, "Codice IVA", 45, 90},
                     {3, "Descrizione", 45, 405},
                     {1, "Percentuale", 45, 720},
                     {2, "%", 1755, 720}},
        .fields = {{0, {990, 45, 705, 285}, "##"},
                   {1, {990, 360, 5640, 285}, "&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&"},
                   {2, {990, 675, 705, 285}, "", 0, "#.#0"}},
        .list = {45, 990, 6600, 3300},
        .buttonsTop = 4320};
    return new MasterWindow("IVA", VatRatesTable(), layout, parent);
}

}  // namespace talvero::masters
