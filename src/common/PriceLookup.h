#pragma once
#include <QString>
#include <cstdint>

namespace talvero::common {

// Regional text of PREZZO1E (list price) or PREZZO5E (cost price) of the PLU row; "" when there
// is no row, the column is empty, or anything fails.
QString GetPrezzo1E(int32_t codRep, int32_t codPlu);
QString GetPrezzo5E(int32_t codRep, int32_t codPlu);

}  // namespace talvero::common
