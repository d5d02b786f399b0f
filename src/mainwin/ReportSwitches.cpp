#include "mainwin/ReportSwitches.h"

#include "mainwin/LaterServices.h"
#include "mainwin/LoadRegister.h"
#include "mainwin/ShortCodeReport.h"
#include "mainwin/TraceReports.h"
#include "platform/ui/Ui.h"
#include "reports/ReportControl.h"
#include "settings/ReportWindowWait.h"
#include "state/RunMode.h"

#include <functional>
#include <optional>

namespace talvero::mainwin {

namespace {

// Without a screen the switch runs on the batch ui: a box goes to the log and is answered, no
// window waits for a user.
class BatchUiScope final {
public:
    BatchUiScope() : before_(&ui::ui()) { ui::setUi(nullptr); }
    ~BatchUiScope() { ui::setUi(before_); }
    BatchUiScope(const BatchUiScope&) = delete;
    BatchUiScope& operator=(const BatchUiScope&) = delete;

private:
    ui::UiService* before_;
};

SwitchBody reportSwitch(std::function<bool()> handler, bool wait)
{
    return [handler = std::move(handler), wait] {
        if (wait)
            SilentMode = false;
        std::optional<BatchUiScope> unseen;
        if (NoScreen)
            unseen.emplace();
        BatchReport = true;
        NothingToReport = false;
        const int before = reports::SPOOL().Printed;
        const bool ran = handler();
        // A report that printed nothing failed, unless there was nothing to print ("/RPPBRE"
        // keeps its handler's own result).
        const bool printed = !wait || reports::SPOOL().Printed > before || NothingToReport;
        if (!printed && NoScreen)
            ui::MsgBox(QStringLiteral("Il rapporto non è stato stampato"), ui::mb::Critical, QStringLiteral("ERRORE"));
        // Nobody can close a preview nobody sees; none opened (the report printed).
        if (wait && !NoScreen)
            settings::WaitReportWindow();
        BatchReport = false;
        return ran && printed;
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
