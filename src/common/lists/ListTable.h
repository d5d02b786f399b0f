#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvero::common {

// One row of a list: the item's text in cell 0, its sub-items after it.
struct ListRow {
    QStringList cells;

    QString text() const { return cells.value(0); }
    // Sub-item i (1 = the second column); empty when the row has no such cell.
    QString subItem(int i) const { return cells.value(i); }
    bool operator==(const ListRow&) const = default;
};

// What a list fill produced: the column captions, the rows in the order the database returned
// them, and the error that ended the fill early, if any (the rows before it are kept).
struct ListTable {
    QStringList captions;
    QList<ListRow> rows;
    std::optional<long> errorNumber;
    QString errorDescription;

    bool failed() const { return errorNumber.has_value(); }
};

}  // namespace talvero::common
