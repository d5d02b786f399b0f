#pragma once
#include <QString>
#include <functional>

namespace talvero::mainwin {

// The traceability reports of the menu "&Rapporti": ear tag and short code, the hidden lot
// report, "Giornale di fondo" and the changed lots.
void mnuRapCodIdn_Click();
void mnuRapBilTrc_Click();
void mnuTrcGiornale_Click();
void mnuRapTrcVar_Click();
// Whether the Shift key is held (the window layer installs it): the changed-lots report then
// lists closed lots too.
std::function<bool()>& ShiftKeyHeld();

}  // namespace talvero::mainwin
