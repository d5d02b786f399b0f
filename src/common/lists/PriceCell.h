#pragma once
#include "common/lists/ListQuery.h"

namespace talvero::common::lists {

// Article price: while ModoLire is 1 the lire field as stored, else the euro field as
// "#,##0.00;(#,##0.00)" (a negative price in parentheses, without its sign).
ListCell PriceCell(const QString& lireField, const QString& euroField);

}  // namespace talvero::common::lists
