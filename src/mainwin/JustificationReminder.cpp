/*
 * Prints the reminder for one serial number, movement and day by filling the shared report spool
 * and handing it to PrintAndCheck.
 */
#include "mainwin/JustificationReminder.h"

#include "mainwin/ReportSteps.h"
#include "reports/ReportControl.h"
#include "state/ReportRange.h"
#include "justification/Justification.h"

namespace talvero::mainwin {

void StampaPromemoria(int32_t serial, int16_t movement, const QDate& day)
{
    // Must come first: the spool is shared, and values left by an earlier report would otherwise
    // mix with those set below.
    ResetSpool();
    auto& spool = reports::SPOOL();
    spool.ReportFileName = ReportPath(QStringLiteral("TRCGIORNALE.RPT"));
    reports::DataInizio = day;
    spool.setParameterField(0, QStringLiteral("DateInterval;;TRUE"));
    spool.SelectionFormula = trace::ReminderFormula(serial, movement, day);
    spool.ReportTitle = QStringLiteral("Promemoria giustificativo");
    spool.WindowTitle = QStringLiteral("Talvero Report - Promemoria giustificativo");
    spool.Destination = SalesDestination();
    LetEventsRun(2);
    PrintAndCheck(QStringLiteral("StampaPromemoria RPT"));
}

}  // namespace talvero::mainwin
