#pragma once
#include <QDate>
#include <cstdint>

namespace talvero::justification {

// The reminder of one justification: the lot load and unload register report TRCGIORNALE.RPT
// over this computer's work row of the serial number, movement and day, titled "Promemoria
// giustificativo", to the printer when OutputReportIF is not 0, else to the preview.
void StampaPromemoria(int32_t serial, int16_t movement, const QDate& day);

}  // namespace talvero::justification
