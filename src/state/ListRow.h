#pragma once
#include <QString>
#include <QStringList>

namespace talvero::common {

// One row of a list: the item's text in cell 0, its sub-items after it.
struct ListRow {
    QStringList cells;

    QString text() const { return cells.value(0); }
    // Sub-item i (1 = the second column); empty when the row has no such cell.
    QString subItem(int i) const { return cells.value(i); }
    bool operator==(const ListRow&) const = default;
};

}  // namespace talvero::common
