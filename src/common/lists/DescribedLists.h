#pragma once
#include "common/lists/ListQuery.h"

#include <cstdint>

// The master-table lists whose description column comes from a lookup by code, one statement
// more per row: scales (GetDesBil), article labels (GetCaratText), scale keys (GetDesKeyFunction).
namespace talvero::common::lists {

ListQuery CaricaListaBilRep(const QString& department);  // blank: every scale
ListQuery CaricaListaEtiPlu(const QString& department, const QString& article);
ListQuery CaricaListaBilancia(int16_t department);  // 0 or below: every scale once
ListQuery CaricaListaRKeyDef(int16_t department, int16_t scale);  // neither above 0: no statement

}  // namespace talvero::common::lists
