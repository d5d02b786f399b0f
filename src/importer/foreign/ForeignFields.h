#pragma once
#include "platform/basic/Variant.h"

#include <QString>
#include <optional>

// Fields of the other firm's article records read the same way by every kind that carries them.
namespace talvero::importer {

// A price field in whole cents read with the regional decimal separator: "  1250" is 12.50.
double CentsPrice(const QString& field);
// The stored rate of a VAT code (Null as stored); none when the shop lacked the code, which is
// then added as "IVA" at 0 %.
std::optional<basic::Variant> VatRateAddingCode(const QString& code);
// The EAN code cut by EANFormat ("R,12": its last 12 characters, "L,n" the first n); a format
// without its length raises error 9.
QString EanByFormat(const QString& code);

}  // namespace talvero::importer
