/*
 * Builds the requests for the key reports and prints them, through an installed printer or else
 * the shared control SPOOL. Both builders start from Request, which reads folder and destination
 * from the setup at the time of the call; the picture key report then adds its selection and
 * parameter. PrintKeyReport works from the finished request alone.
 */
#include "masters/keys/KeyReports.h"

#include "db/Sql.h"
#include "reports/ReportControl.h"
#include "state/Setup.h"

namespace talvero::keys {

namespace {

// Empty until SetKeyReportPrinter fills it; returned by reference so the setter changes the one
// shared instance.
KeyReportPrinter& printer()
{
    static KeyReportPrinter current;
    return current;
}

KeyReportRequest Request(const char* file, const char* title)
{
    const settings::Setup& s = settings::setup();
    KeyReportRequest r;
    r.file = s.CartellaRapporti + QLatin1Char('\\') + QLatin1String(file);
    r.title = QStringLiteral("TALVERO - ") + QLatin1String(title);
    r.destination = s.OutputReportIF;
    return r;
}

}  // namespace

KeyReportRequest PicKeyReport(const QString& department, const QString& scale)
{
    KeyReportRequest r = Request("PICKEY.RPT", "Tasti pittogramma");
    // A blank scale selects scale 0: department 3 without a scale gives {PKEY.CODREP} = 3 AND
    // {PKEY.BILANCIA} = 0.
    r.selection =
        QStringLiteral("{PKEY.CODREP} = %1 AND {PKEY.BILANCIA} = %2")
            .arg(db::NumberText(department), db::NumberText(scale.trimmed().isEmpty() ? QStringLiteral("0") : scale));
    r.parameters << QStringLiteral("STATO; %1;TRUE").arg(settings::setup().RX5Image);
    return r;
}

KeyReportRequest FixKeyReport() { return Request("FIXKEY.RPT", "Tasti fissi"); }

void SetKeyReportPrinter(KeyReportPrinter next) { printer() = std::move(next); }

void PrintKeyReport(const KeyReportRequest& request)
{
    if (printer()) {
        printer()(request);
        return;
    }
    // The whole request goes to the control, so nothing an earlier report left reaches this one;
    // a failing print shows nothing.
    reports::ReportControl& spool = reports::SPOOL();
    spool.Reset();
    spool.ReportFileName = request.file;
    spool.SelectionFormula = request.selection;
    for (int i = 0; i < request.parameters.size(); ++i)
        spool.setParameterField(i, request.parameters[i]);
    spool.WindowTitle = request.title;
    // Only 0 opens the preview; a destination of any other value goes to the printer.
    spool.Destination = request.destination == 0 ? reports::ReportControl::ToWindow : reports::ReportControl::ToPrinter;
    spool.PrintReport();
}

}  // namespace talvero::keys
