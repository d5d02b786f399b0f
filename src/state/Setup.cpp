#include "state/Setup.h"

namespace talvero::settings {

Setup& setup()
{
    static Setup record;
    return record;
}

}  // namespace talvero::settings
