#include "masters/frame/LoadedRow.h"

namespace talvero::masters {

QString LoadedRow::updateStatement(const db::SqlRow& row) const
{
    if (!row_)
        return row.update();
    // FLAG marks the row changed on every save.
    const db::SqlRow changed = row.changedSince(*row_, {QStringLiteral("FLAG")});
    return changed.hasValues() ? changed.update() : QString();
}

}  // namespace talvero::masters
