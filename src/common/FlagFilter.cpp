#include "common/FlagFilter.h"

#include "state/CurrentUser.h"
#include "db/FlagRule.h"

namespace talvero::common {

void SetFlagFilter(int32_t mode)
{
    // A user with departments of their own keeps them also when the filter takes every row.
    if (mode == 0)
        FlagFilter = settings::userDepartments().in();
    else if (mode == 1)
        FlagFilter = db::FlagChanged() + settings::userDepartments().andIn();
}

QString GetFlagFilterAnd() { return FlagFilter.isEmpty() ? QString() : QStringLiteral(" AND ") + FlagFilter; }

}  // namespace talvero::common
