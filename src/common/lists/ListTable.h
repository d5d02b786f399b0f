#pragma once
#include "state/ListRow.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvero::common {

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
