#include "mainwin/ReportSwitches.h"

#include "mainwin/LoadRegister.h"
#include "mainwin/ShortCodeReport.h"
#include "mainwin/TraceReports.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/Ui.h"
#include "reports/ReportControl.h"
#include "rooms/JobLog.h"
#include "rooms/SwitchBodies.h"
#include "settings/ReportWindowWait.h"
#include "state/RunMode.h"

#include <QDir>
#include <functional>
#include <optional>

namespace talvero::mainwin {

namespace {

// The ui of a report switch: without a screen the batch one (a box goes to the log and is
// answered, no window waits for a user), else the one in use. It keeps the last box that told a
// fault, the reason the switch's line gives when no report went out.
class ReportSwitchUi final : public ui::UiService {
public:
    explicit ReportSwitchUi(bool unseen) : before_(&ui::ui())
    {
        if (unseen)  // main() has done so already; a switch run without it (tests) needs it here
            ui::setUi(nullptr);
        target_ = &ui::ui();
        ui::setUi(this);
    }
    ~ReportSwitchUi() override { ui::setUi(before_); }
    ReportSwitchUi(const ReportSwitchUi&) = delete;
    ReportSwitchUi& operator=(const ReportSwitchUi&) = delete;

    int MsgBox(const QString& text, int buttonsAndIcon, const QString& title) override
    {
        if (const int icon = ui::IconOf(buttonsAndIcon); icon == ui::mb::Critical || icon == ui::mb::Exclamation)
            lastFault = QString(text).replace(QLatin1Char('\r'), QLatin1Char(' ')).simplified();
        return target_->MsgBox(text, buttonsAndIcon, title);
    }
    std::optional<QString> InputBox(const QString& prompt, const QString& title) override
    {
        return target_->InputBox(prompt, title);
    }
    void Beep() override { target_->Beep(); }
    void setHourglass(bool on) override { target_->setHourglass(on); }
    void setStatusText(int panel, const QString& text) override { target_->setStatusText(panel, text); }
    void doEvents() override { target_->doEvents(); }
    int showModal(QWidget* window) override { return target_->showModal(window); }

    QString lastFault;

private:
    ui::UiService* before_;
    ui::UiService* target_ = nullptr;
};

// The documents in STAMPE, where a report goes when no printer is installed.
QStringList printedFiles()
{
    return QDir(files::ProgramFile(QStringLiteral("STAMPE"))).entryList(QDir::Files, QDir::Name);
}

// The switch's line: what went out and where, or why nothing did. A report that went out before
// the work failed (the outside program of "/RPPBRE") is named with the reason of the failure.
void printReportLine(bool ran, bool printed, const QString& fault, const QStringList& documents)
{
    const QString why =
        fault.isEmpty() ? QStringLiteral("motivo in ") + files::ProgramFile(QStringLiteral("LOG.APP")) : fault;
    const auto ended = [&](const QString& outcome) {
        return ran ? outcome + QStringLiteral(", esito OK") : rooms::ReportFailedOutcome(outcome, why);
    };
    QString line = BatchJob + QStringLiteral(": ");
    if (printed && NothingToReport)
        line += ended(QStringLiteral("nulla da stampare"));
    else if (printed)
        line += ended(documents.isEmpty() ? QStringLiteral("rapporto stampato")
                                          : QStringLiteral("rapporto stampato in ")
                                                + files::ProgramFile(QStringLiteral("STAMPE/") + documents.last()));
    else
        line += rooms::ReportFailedOutcome(QStringLiteral("rapporto non stampato"), why);
    rooms::PrintJobSummary(line);
}

rooms::SwitchBody reportSwitch(std::function<bool()> handler, bool wait)
{
    return [handler = std::move(handler), wait] {
        if (wait)
            SilentMode = false;
        ReportSwitchUi boxes(NoScreen);
        BatchReport = true;
        NothingToReport = false;
        const int before = reports::SPOOL().Printed;
        const QStringList documentsBefore = printedFiles();
        const bool ran = handler();
        // A report that printed nothing failed, unless there was nothing to print.
        const bool printed = reports::SPOOL().Printed > before || NothingToReport;
        const auto& spool = reports::SPOOL();
        const QString fault = spool.LastErrorNumber > 0 ? spool.LastErrorString : boxes.lastFault;
        if (!printed && NoScreen)
            ui::MsgBox(QStringLiteral("Il rapporto non è stato stampato"), ui::mb::Critical, QStringLiteral("ERRORE"));
        // Nobody can close a preview nobody sees; none opened (the report printed).
        if (wait && !NoScreen)
            settings::WaitReportWindow();
        BatchReport = false;
        QStringList documents = printedFiles();
        for (const QString& old : documentsBefore)
            documents.removeAll(old);
        printReportLine(ran, printed, fault, documents);
        return ran && printed;
    };
}

}  // namespace

void InstallReportSwitches()
{
    rooms::InstallSwitchBody(QStringLiteral("RPPLOG"), reportSwitch([] { return mnuRapCodIdn_Click(), true; }, true));
    rooms::InstallSwitchBody(QStringLiteral("RPPTRCVAR"), reportSwitch([] { return mnuRapTrcVar_Click(), true; }, true));
    rooms::InstallSwitchBody(QStringLiteral("RPPCASCA"), reportSwitch([] { return mnuRapCaSca_Click(), true; }, true));
    rooms::InstallSwitchBody(QStringLiteral("RPPBRE"), reportSwitch([] {
                          RunRppBre = true;
                          const bool ok = mnuRapCodBrv_Click();
                          RunRppBre = false;
                          return ok;
                      },
                                                             false));
}

}  // namespace talvero::mainwin
