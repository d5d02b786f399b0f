/*
 * Prints the lot list by filling the shared spool settings with the report, titles and selection
 * formula, then calling PrintAndCheck() to print them.
 */
#include "reports/LotTableReport.h"

#include "reports/ReportControl.h"
#include "reports/ReportSteps.h"
#include "reports/TraceParams.h"

namespace talvero::reports {

void PrintLotTable(const QString& department, const QString& group, bool changedOnly, bool everyState,
                   const QString& procedure)
{
    ResetSpool();
    auto& spool = SPOOL();
    spool.ReportFileName = ReportPath(QStringLiteral("TRCCOL.RPT"));
    SetTraceParams(2);
    // toLong() makes plain numbers of the digits, so "0012" enters the formula as 12, and text
    // that is no number as 0.
    QString f = QStringLiteral("{R1.CODREP} = %1 AND {R1.CODGM}  = %2").arg(department.toLong()).arg(group.toLong());
    if (everyState)
        spool.ReportTitle = QStringLiteral("DEBUG: Lista completa");
    else
        f += QStringLiteral(" AND {R1.STATUS} < 10");
    if (changedOnly) {
        f += QStringLiteral(" AND {R1.FLAG} = 1 ");
        spool.WindowTitle = QStringLiteral("Talvero Report - Anagrafica lotti");
    }
    spool.SelectionFormula = f;
    PrintAndCheck(procedure);
}

}  // namespace talvero::reports
