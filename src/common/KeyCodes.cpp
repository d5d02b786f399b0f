#include "common/KeyCodes.h"

namespace talvero::common {

bool IsNotFunctionKey(int16_t keyCode)
{
    if (keyCode >= 112 && keyCode <= 127)
        return false;
    switch (keyCode) {
    case 9:
    case 13:
    case 27:
    case 108: return false;
    default: return true;
    }
}

}  // namespace talvero::common
