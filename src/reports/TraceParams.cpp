/*
 * Fills the first parameter slots of the report control with "name;value;TRUE" strings built from
 * the current settings.
 */
#include "reports/TraceParams.h"

#include "reports/ReportControl.h"
#include "state/Setup.h"

namespace talvero::reports {

void SetTraceParams(int count)
{
    const auto& s = settings::setup();
    auto& spool = SPOOL();
    spool.setParameterField(0, QStringLiteral("DescrTracVolontaria; ") + s.Confezionato + QStringLiteral(";TRUE"));
    spool.setParameterField(1, QStringLiteral("DescrTracObbligatoria; ") + s.Macinato + QStringLiteral(";TRUE"));
    // With a count of 2 or less, slot 2 is not written and keeps what it held.
    if (count > 2)
        spool.setParameterField(2, s.ViewRiconf != 0 ? QStringLiteral("ViewRiconf; TRUE ;TRUE")
                                                     : QStringLiteral("ViewRiconf; FALSE ;TRUE"));
}

}  // namespace talvero::reports
