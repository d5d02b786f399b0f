#include "settings/TraceChange.h"

#include "common/SettingDerived.h"
#include "state/Setup.h"
#include "lots/LotChecksums.h"

namespace talvero::settings {

void RememberTraceSettings()
{
    OldIngresVincoloData = setup().IngresVincoloData;
    OldIsPQC = common::IsPQC();
}

void TestChangeTrace()
{
    if (common::IsPQC() == OldIsPQC && setup().IngresVincoloData == OldIngresVincoloData)
        return;
    lots::UpdateRTRC_Checksum32(true);
    RememberTraceSettings();
}

}  // namespace talvero::settings
