/*
 * Fills in the shared report control, runs it and shows an error box for a failure the control has
 * not told the user itself. The list print clears the control first and sets window and
 * destination from the screen and the settings; the other print changes the file and the formula
 * and inherits the rest.
 */
#include "reports/PrintReport.h"

#include "common/ErrorBox.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"
#include "reports/ReportControl.h"
#include "state/Setup.h"

#include <cmath>

namespace talvero::reports {

namespace {

int16_t evenRound(double v) { return int16_t(std::nearbyint(v)); }  // the default mode rounds ties to even

}  // namespace

ReportWindowPlace ReportWindowPlaceFor(double w, double h)
{
    // On 15360 x 11520 twips: left 614.4 - 384 = 230.4 gives 230, width 614, height 460.8 gives
    // 461. With no output installed the size is -1 x -1 and all three round to 0.
    return {evenRound(w / 25 - w / 40), evenRound(w / 25), evenRound(h / 25)};
}

void PrintReport(const QString& title, const QString&, const QString& reportFile)
{
    ui::HourglassScope hourglass;
    ReportOutput* output = reportOutput();
    const QSizeF screen = output ? output->screenTwips() : QSizeF();
    const ReportWindowPlace place = ReportWindowPlaceFor(screen.width(), screen.height());
    auto& spool = reports::SPOOL();
    const auto& s = settings::setup();
    // Nothing of an earlier report (its heading, parameters, sort fields) carries into this one.
    spool.Reset();
    spool.ReportFileName = reportFile;
    spool.WindowTitle = QStringLiteral("TALVERO - ") + title;
    spool.SelectionFormula.clear();
    spool.setSubreportToChange(QString());
    spool.setConnect(spool.Connect);
    spool.WindowLeft = place.left;
    spool.WindowHeight = place.height;
    spool.WindowWidth = place.width;
    spool.Destination = s.OutputReportIF;
    // The dialog is asked before the print starts, so a cancel leaves without a print and without
    // an error.
    if (s.OutputReportIF == 1 && output && output->printerDialogCancelled())
        return;
    spool.PrintReport();
    if (!spool.FailedUntold())
        return;
    common::Show(common::ErrorBoxForm::ProcedureError().withButtons(ui::mb::OKOnly).titled({}), QStringLiteral("PrintReport"),
                 spool.LastErrorNumber, spool.LastErrorString);
}

void PrintOnControl(const QString& reportFile, const QString& selection)
{
    ReportControl& spool = SPOOL();
    spool.ReportFileName = reportFile;
    spool.SelectionFormula = selection;
    spool.PrintReport();
    if (spool.FailedUntold())
        common::Show(common::ErrorBoxForm::QuietError(), QStringLiteral("Command2_Click"), basic::BasicError(spool.LastErrorNumber, spool.LastErrorString));
}

}  // namespace talvero::reports
