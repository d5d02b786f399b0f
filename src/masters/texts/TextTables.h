#pragma once
#include "masters/frame/MasterTableSpec.h"

namespace talvero::texts {

// The text master windows: customer texts (COMPANY, sent by command 212 from the send-all
// window) and promotional texts (PROMO).
const masters::MasterTableSpec& CustomerTextsTable();  // Company
const masters::MasterTableSpec& PromoTextsTable();  // PROMO
// The operators (OPER, command 204), the date texts (DATETXT, 219) and the advertising label
// texts (MERCHANDIZING, 220) send from their windows; the label formats (ETICHETTE) go nowhere.
const masters::MasterTableSpec& OperatorsTable();  // OPERATORI
const masters::MasterTableSpec& DateTextsTable();  // DATE
const masters::MasterTableSpec& LabelFormatsTable();  // Etichette
const masters::MasterTableSpec& AdvertisingTextsTable();  // Merchandising

}  // namespace talvero::texts
