/*
 * Each function builds its query with the namesake in lists and hands it to FillListView without
 * images, so clearing, reading and column sizing happen there and the headers get no filter icon.
 */
#include "common/forms/ListFillers.h"

#include "common/lists/DescribedLists.h"

namespace talvero::common {

void CaricaListaBilRep(ListView& list, const QString& department)
{
    FillListView(list, lists::CaricaListaBilRep(department));
}
void CaricaListaEtiPlu(ListView& list, const QString& department, const QString& article)
{
    FillListView(list, lists::CaricaListaEtiPlu(department, article));
}
void CaricaListaBilancia(ListView& list, int16_t department)
{
    FillListView(list, lists::CaricaListaBilancia(department));
}
void CaricaListaRKeyDef(ListView& list, int16_t department, int16_t scale)
{
    FillListView(list, lists::CaricaListaRKeyDef(department, scale));
}

}  // namespace talvero::common
