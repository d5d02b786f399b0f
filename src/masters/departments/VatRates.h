#pragma once
#include "masters/frame/MasterTableSpec.h"

namespace talvero::masters {

// The VAT rates window `IVA`: codes 0 to 15, a description and a percentage.
const MasterTableSpec& VatRatesTable();

}  // namespace talvero::masters
