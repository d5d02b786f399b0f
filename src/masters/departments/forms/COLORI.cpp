/*
 * Sets out a two-field window, a two-digit code and a description with an enabled tick beside the
 * code, and pairs that layout with the table from MarginClassesTable in a generic MasterWindow,
 * which the caller receives.
 */
#include "masters/departments/forms/COLORI.h"

#include "masters/departments/MarginClasses.h"

namespace talvero::masters {

MasterWindow* NewCOLORI(QWidget* parent)
{
    static const MasterLayout layout{
        .width = 7800,
        .height = 3975,
        .captions = {{0, "Codice", 45, 90}, {1, "Descrizione", 45, 405}},
        .fields = {{0, {1020, 45, 705, 285}, "##"},
                   {2, {1020, 360, 6645, 285}, "&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&"}},
        .list = {45, 675, 7620, 2670},
        .buttonsTop = 3375,
        .ticks = {{kEnabledField, "Abilitato", {1800, 45, 1100, 285}}}};
    return new MasterWindow("COLORI", MarginClassesTable(), layout, parent);
}

}  // namespace talvero::masters
