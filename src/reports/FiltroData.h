#pragma once
#include <cstdint>
#include <functional>

namespace talvero::reports {

// Rebuilds this computer's rows of the lot load and unload register RP_HALVO from the filter
// SELDATE4 left in the report range (period, CodiceIdentificazione or CodiceBreve,
// SoloLottiAttivi) and the lot table's department RepartoLotti and group GruppoLotti: one load row
// per lot and day from RTRC_REG, one sale row per lot and day from SHORTCODE (within the user's
// departments), then the cause and note of each matching GIUSTIFICO row. Returns the rows handled:
// loads and sales written plus justifications read. Raises basic::BasicError, and then leaves
// the rows as they were before the run.
int32_t BuildLotRegister();

// Shows the filter window through `showSeldate4` (its "Ordinamento per data" box shown as
// `dateOrderBox` asks), takes the chosen department into RepartoLotti and builds the register.
// 0 when the window was left without a period, -1 after an error, shown in the box
// "Error in FiltroData()"; otherwise what BuildLotRegister() handled.
int32_t FiltroData(bool dateOrderBox, const std::function<void(bool dateOrderBox)>& showSeldate4);

}  // namespace talvero::reports
