#pragma once
#include "reports/RenderedReport.h"

#include <QString>

class QPagedPaintDevice;

namespace talvero::reports {

// Paints a laid-out report page by page: the shop's name, the print date and the title on every
// page, the tables below, "Pagina n di m" at the foot.
void PaintReport(const RenderedReport& report, QPagedPaintDevice& device);
// Writes the report as a PDF file; raises std::runtime_error when the file cannot be written.
void WriteReportPdf(const RenderedReport& report, const QString& path);
// The HTML body of the report (titles and tables), as PaintReport lays it out.
QString ReportHtml(const RenderedReport& report);

// Installs the window layer of the report control: the preview window (modeless, titled as the
// caller set it, "Talvero Report - ..." when it set none), the printer without a dialog (a PDF in
// the program folder's STAMPE folder when no printer is installed) and the PDF file; the printer
// dialog and the screen of the master windows' list print; and the preview windows as what
// WaitReportWindow looks at.
void InstallReportWindows();

}  // namespace talvero::reports
