#include "common/lists/FFindSearch.h"

namespace talvero::common::lists {

QList<ListRow> SearchList(const QList<ListRow>& rows, const QString& text, int columnCount)
{
    QList<ListRow> found;
    for (const ListRow& row : rows) {
        const int cells = std::min<int>(columnCount, static_cast<int>(row.cells.size()));
        for (int c = 0; c < cells; ++c) {
            if (row.cells.at(c).contains(text, Qt::CaseInsensitive)) {
                found << row;
                break;
            }
        }
    }
    return found;
}

}  // namespace talvero::common::lists
