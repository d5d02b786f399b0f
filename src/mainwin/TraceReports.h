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
// The lot list TRCCOL.RPT of the lot table's department and group to the report window: the
// live lots, or with everyState every lot under the title "DEBUG: Lista completa"; changedOnly
// keeps the lots to send. A failed print shows the "DEBUG" box of `procedure`.
void PrintLotTable(bool changedOnly, bool everyState, const QString& procedure);
// Whether the Shift key is held (the window layer installs it): the changed-lots report then
// lists closed lots too.
std::function<bool()>& ShiftKeyHeld();

}  // namespace talvero::mainwin
