/*
 * Prints one work row as a reminder by resetting the shared spool settings, filling them for that
 * row and then running the report.
 */
#include "justification/JustificationReminder.h"

#include "justification/Justification.h"
#include "reports/ReportControl.h"
#include "reports/ReportSteps.h"
#include "state/ReportRange.h"

namespace talvero::justification {

void StampaPromemoria(int32_t serial, int16_t movement, const QDate& day)
{
    // Has to come before the settings below, which are made on the same shared spool.
    reports::ResetSpool();
    auto& spool = reports::SPOOL();
    spool.ReportFileName = reports::ReportPath(QStringLiteral("TRCGIORNALE.RPT"));
    // The same day also goes into the selection formula.
    reports::DataInizio = day;
    spool.setParameterField(0, QStringLiteral("DateInterval;;TRUE"));
    spool.SelectionFormula = ReminderFormula(serial, movement, day);
    spool.ReportTitle = QStringLiteral("Promemoria giustificativo");
    spool.WindowTitle = QStringLiteral("Talvero Report - Promemoria giustificativo");
    spool.Destination = reports::SalesDestination();
    reports::LetEventsRun(2);
    reports::PrintAndCheck(QStringLiteral("StampaPromemoria RPT"));
}

}  // namespace talvero::justification
