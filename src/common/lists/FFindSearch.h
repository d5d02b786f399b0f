#pragma once
#include "common/lists/ListTable.h"

namespace talvero::common::lists {

// The rows of which at least one of the first columnCount cells contains the text, compared
// without regard to letter case, in their order.
QList<ListRow> SearchList(const QList<ListRow>& rows, const QString& text, int columnCount);

}  // namespace talvero::common::lists
