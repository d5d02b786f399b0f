#pragma once
#include "masters/frame/MasterTableSpec.h"

namespace talvero::masters {

// The index of the tick box "Abilitato" among the fields of COLORI.
inline constexpr int kEnabledField = 50;

// The margin classes window `COLORI`: two-digit class codes, a description and an enabled flag.
const MasterTableSpec& MarginClassesTable();

}  // namespace talvero::masters
