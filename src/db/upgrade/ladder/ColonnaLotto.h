#pragma once
#include <cstdint>

namespace talvero::db::upgrade {

// The batch-code column of the heading row of RTRC: the first n of 1 to 30 whose CODICEn or
// BCODICEn is 1 or 3; 0 when there is no heading row, no such column, or the read fails.
int16_t GetColonnaLotto();

}  // namespace talvero::db::upgrade
