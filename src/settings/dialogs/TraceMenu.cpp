#include "settings/dialogs/TraceMenu.h"

#include "state/Setup.h"

namespace talvero::settings {

void UpdateTraceMenu()
{
    if (SetTraceMenuEnabled)
        SetTraceMenuEnabled(setup().EAN128 != 0);
}

}  // namespace talvero::settings
