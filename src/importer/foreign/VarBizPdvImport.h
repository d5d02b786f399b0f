#pragma once
#include <QString>
#include <cstdint>

namespace talvero::importer {

// The price field of a VARBIZPDV line in whole cents: with euroPrices a euro amount with a decimal
// comma or point ("1,50" and "1.50" are 150), else whole cents. A price that does not convert (an
// empty or negative one) raises.
int32_t VarBizPriceCents(const QString& field, bool euroPrices);

// One VARBIZPDV line of at least 17 "|" fields: the article with its price, VAT, tare, price type,
// description and SAN code, its label row and its short-code class; a VAT code or tare the shop
// lacks is added. Empty when imported, else a reject text or "ERROR: " and the error's description.
QString InsVarBizPdv(const QString& line);

// Installs the VARBIZPDV reader (kind 13) in the dispatcher.
void InstallVarBizPdvReader();

}  // namespace talvero::importer
