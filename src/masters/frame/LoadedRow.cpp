#include "masters/frame/LoadedRow.h"

namespace talvero::masters {

QString LoadedRow::saveStatement(const db::SqlRow& row, bool exists) const
{
    if (!exists)
        return row.insert();
    if (!row_)
        return row.update();
    // FLAG marks the row changed on every save.
    const db::SqlRow changed = row.changedSince(*row_, {QStringLiteral("FLAG")});
    return changed.hasValues() ? changed.update() : QString();
}

}  // namespace talvero::masters
