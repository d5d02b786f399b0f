#include "masters/frame/MasterTableSpec.h"

namespace talvero::masters {

MasterTableSpec MakeMasterSpec(const MasterInstance& row)
{
    MasterTableSpec s;
    s.caption = QString::fromUtf8(row.caption);
    s.table = QString::fromUtf8(row.table);
    s.keyColumn = QString::fromUtf8(row.key);
    s.keyKind = row.keyKind;
    s.keyLength = row.keyLength;
    s.descriptionColumn = QString::fromUtf8(row.description);
    s.descriptionIndex = row.descriptionIndex;
    s.descriptionWidth = row.width;
    s.listOrder = QString::fromUtf8(row.order);
    s.missingKeyMessage = QString::fromUtf8(row.missingKey);
    s.missingDescriptionMessage = QString::fromUtf8(row.missingDescription);
    s.deleteQuestion = QString::fromUtf8(row.deleteQuestion);
    s.printTitle = QString::fromUtf8(row.printTitle);
    s.reportFile = QString::fromUtf8(row.reportFile);
    s.selectionPrefix = QString::fromUtf8(row.selectionPrefix);
    s.selectionSuffix = QString::fromUtf8(row.selectionSuffix);
    return s;
}

}  // namespace talvero::masters
