#pragma once
#include "common/lists/ListQuery.h"

#include <cstdint>

// The lists of the traceability tables: open general batches with one of their column texts,
// the direct texts of a department as a grid, and the texts of one column.
namespace talvero::common::lists {

ListQuery CaricaListaLotti(int16_t column);
ListQuery CaricaListaTxtDir(int16_t department);
ListQuery CaricaListaTestiColonna(int16_t department, int16_t column);

}  // namespace talvero::common::lists
