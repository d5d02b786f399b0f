#pragma once
#include "masters/frame/MasterTableSpec.h"

namespace talvero::texts {

// The text master windows: customer texts (COMPANY, sent by command 212 from the send-all
// window) and promotional texts (PROMO).
const masters::MasterTableSpec& CustomerTextsTable();  // Company
const masters::MasterTableSpec& PromoTextsTable();  // PROMO

}  // namespace talvero::texts
