#pragma once
#include "platform/basic/BasicError.h"

#include <functional>

namespace talvero::test {

// The number of the error the call raises, 0 when it raises none.
inline long ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const basic::BasicError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace talvero::test
