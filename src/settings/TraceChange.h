#pragma once
#include "state/TraceSettings.h"

namespace talvero::settings {

// Remembers the current IngresVincoloData and IsPQC (when the main settings dialog opens).
void RememberTraceSettings();
// After a save: when IsPQC or IngresVincoloData changed since last remembered, recomputes the
// checksums of the open lots and remembers the new values.
void TestChangeTrace();

}  // namespace talvero::settings
