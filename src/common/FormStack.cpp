#include "common/FormStack.h"

#include "platform/basic/Strings.h"

namespace talvero::common {

std::array<QString, kFormStackSize> FormStack;

int16_t GetFreeFormSlot()
{
    for (int16_t i = 0; i < kFormStackSize; ++i)
        if (basic::Trim(FormStack[i]).isEmpty())
            return i;
    return kFormStackSize;
}

void PopFormStack()
{
    const int16_t v = GetFreeFormSlot();
    if (v > 0)
        FormStack[v - 1].clear();
}

}  // namespace talvero::common
