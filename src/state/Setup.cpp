/*
 * Holds the one settings record, built at the first call of setup().
 */
#include "state/Setup.h"

namespace talvero::settings {

Setup& setup()
{
    static Setup record;
    return record;
}

void ResetSetup() { setup() = Setup{}; }

}  // namespace talvero::settings
