#pragma once
#include "common/lists/ListQuery.h"

#include <cstdint>

// The lists of the direct-text table: the texts of a department as a grid, and the texts of one
// column (the open general lots: lots/LotList.h).
namespace talvero::common::lists {

ListQuery CaricaListaTxtDir(int16_t department);
ListQuery CaricaListaTestiColonna(int16_t department, int16_t column);

}  // namespace talvero::common::lists
