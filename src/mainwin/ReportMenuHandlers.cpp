/*
 * Ties the report menu's item names to the functions that run when they are chosen, handing each
 * pair to rooms::InstallMenuHandler; no report runs here.
 */
#include "mainwin/ReportMenuHandlers.h"

#include "mainwin/LoadRegister.h"
#include "mainwin/SalesReports.h"
#include "mainwin/ShortCodeReport.h"
#include "mainwin/TraceReports.h"
#include "rooms/MenuTable.h"

namespace talvero::mainwin {

void InstallReportMenuHandlers()
{
    // Only functions that take nothing and return nothing fit this table. A new report needs its
    // line here, or its menu item gets no handler from this function.
    const struct {
        const char* item;
        void (*handler)();
    } items[] = {
        {"mnuRapBilArt", mnuRapBilArt_Click},       {"mnuRapBilIVA", mnuRapBilIVA_Click},
        {"mnuRapBilGen", mnuRapBilGen_Click},       {"mnuRapBilGrp", mnuRapBilGrp_Click},
        {"mnuRapBilOpe", mnuRapBilOpe_Click},       {"mnuRapBilOpeFas", mnuRapBilOpeFas_Click},
        {"mnuRapBilRep", mnuRapBilRep_Click},       {"mnuRapBilRepFas", mnuRapBilRepFas_Click},
        {"mnuRapBilScn", mnuRapBilScn_Click},       {"mnuRapBilOpeAna", mnuRapBilOpeAna_Click},
        {"mnuRapBilOpeRgp", mnuRapBilOpeRgp_Click}, {"mnuRapBilTrc", mnuRapBilTrc_Click},
        {"mnuRapCodIdn", mnuRapCodIdn_Click},       {"mnuRapCaSca", mnuRapCaSca_Click},
        {"mnuRapTrcVar", mnuRapTrcVar_Click},       {"mnuTrcGiornale", mnuTrcGiornale_Click},
        {"mnuBilRapRep", mnuBilRapRep_Click},
    };
    for (const auto& i : items)
        rooms::InstallMenuHandler(QString::fromLatin1(i.item), i.handler);
    // Stands apart because this handler returns a bool and so does not fit the table's pointer
    // type. The lambda drops the result, which the "/RPPBRE" switch uses to tell a failure.
    rooms::InstallMenuHandler(QStringLiteral("mnuRapCodBrv"), [] { mnuRapCodBrv_Click(); });
}

}  // namespace talvero::mainwin
