#include "common/FlagFilter.h"

namespace talvero::common {

void SetFlagFilter(int32_t mode)
{
    if (mode == 0)
        FlagFilter.clear();
    else if (mode == 1)
        FlagFilter = QStringLiteral("FLAG <> 0");
}

QString GetFlagFilterAnd()
{
    return FlagFilter.isEmpty() ? QString() : QStringLiteral(" AND ") + FlagFilter;
}

}  // namespace talvero::common
