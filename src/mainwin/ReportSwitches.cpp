#include "mainwin/ReportSwitches.h"

#include "mainwin/LaterServices.h"
#include "mainwin/LoadRegister.h"
#include "mainwin/ShortCodeReport.h"
#include "mainwin/TraceReports.h"
#include "settings/ReportWindowWait.h"
#include "state/RunMode.h"

#include <functional>

namespace talvero::mainwin {

namespace {

SwitchBody reportSwitch(std::function<bool()> handler, bool wait)
{
    return [handler = std::move(handler), wait] {
        if (wait)
            SilentMode = false;
        BatchReport = true;
        const bool ok = handler();
        if (wait)
            settings::WaitReportWindow();
        BatchReport = false;
        return ok;
    };
}

}  // namespace

void InstallReportSwitches()
{
    InstallSwitchBody(QStringLiteral("RPPLOG"), reportSwitch([] { return mnuRapCodIdn_Click(), true; }, true));
    InstallSwitchBody(QStringLiteral("RPPTRCVAR"), reportSwitch([] { return mnuRapTrcVar_Click(), true; }, true));
    InstallSwitchBody(QStringLiteral("RPPCASCA"), reportSwitch([] { return mnuRapCaSca_Click(), true; }, true));
    InstallSwitchBody(QStringLiteral("RPPBRE"), reportSwitch([] {
                          RunRppBre = true;
                          const bool ok = mnuRapCodBrv_Click();
                          RunRppBre = false;
                          return ok;
                      },
                                                             false));
}

}  // namespace talvero::mainwin
