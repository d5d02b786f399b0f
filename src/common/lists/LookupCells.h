#pragma once
#include "common/lists/ListQuery.h"

namespace talvero::common::lists {

// Cells whose text comes from a description lookup or a number format.
ListCell DesBilCell(const QString& field);         // scale description of the code (16-bit)
ListCell CaratTextCell(const QString& field);      // character-set text of the size code
ListCell DesKeyFunctionCell(const QString& field); // description of the key function (16-bit)
// Article price: while ModoLire is 1 the lire field as stored, else the euro field as
// "#,##0.00;(#,##0.00)" (negative prices in parentheses).
ListCell PriceCell(const QString& lireField, const QString& euroField);

}  // namespace talvero::common::lists
