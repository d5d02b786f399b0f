/*
 * Sends a laid-out report to a PDF file, to the printer or to a preview window.
 * QtReportOutput::output copies the report, adds the shop's name and chooses by destination;
 * PagePainter then draws on the device of that choice. With no printer installed, printing and
 * preview both turn to a PDF path in STAMPE. ReportHtml is a separate route that turns the same
 * sections into HTML through sectionHtml. InstallReportWindows registers one shared object for
 * both the output and the window titles.
 */
#include "reports/forms/ReportPrinter.h"

#include "common/forms/ScreenUnits.h"
#include "common/forms/SelectPrinter.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/Ui.h"
#include "reports/ReportControl.h"
#include "reports/forms/PagePainter.h"
#include "settings/ReportWindowWait.h"
#include "state/Setup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QScreen>
#include <QTimer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <memory>
#include <stdexcept>

namespace talvero::reports {

namespace {

// The text is escaped first, because the replacements insert markup that escaping would turn back
// into plain text. "\r\n" goes before the single "\n", or a carriage return would stay in front of
// the break. "a  b" becomes "a&nbsp; b".
QString esc(const QString& text)
{
    QString t = text.toHtmlEscaped();
    t.replace(QStringLiteral("  "), QStringLiteral("&nbsp; "));  // blanks in a row are kept
    t.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    t.replace(u'\n', QStringLiteral("<br>"));
    return t;
}

// With the title "Vendite", a caller's "TALVERO - " becomes "TALVERO - Vendite": trimming takes
// the last blank away, so one is put back.
QString windowTitleOf(const RenderedReport& r)
{
    if (r.windowTitle.isEmpty())
        return QStringLiteral("Talvero Report - ") + r.title;
    // A caller's "TALVERO - " with no title of its own after it: the report's.
    if (r.windowTitle.trimmed().endsWith(u'-'))
        return r.windowTitle.trimmed() + QLatin1Char(' ') + r.title;
    return r.windowTitle;
}

// Appends one section to h. The widths and numeric lists need an entry for each header, since they
// are indexed by column; cells are read with value(), so a short row gives empty cells.
void sectionHtml(QString& h, const RenderedSection& s)
{
    if (!s.title.isEmpty())
        h += QStringLiteral("<h3>%1</h3>").arg(esc(s.title));
    if (s.rows.empty()) {
        h += QStringLiteral("<p><i>%1</i></p>").arg(esc(s.emptyText));
        return;
    }
    // Widths are relative and become whole percentages of their sum: 10, 20 and 30 give 16%, 33%
    // and 50%. The qMax below keeps the division valid when the sum is 0.
    int totalWidth = 0;
    for (int w : s.widths)
        totalWidth += w;
    const int n = int(s.headers.size());
    h += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\"><thead><tr>");
    for (int c = 0; c < n; ++c)
        h += QStringLiteral("<th width=\"%1%\" align=\"%2\" style=\"border-bottom: 1px solid #000;\">%3</th>")
                 .arg(s.widths[c] * 100 / qMax(1, totalWidth))
                 .arg(s.numeric[c] ? QStringLiteral("right") : QStringLiteral("left"), esc(s.headers[c]));
    h += QStringLiteral("</tr></thead>");
    for (const RenderedRow& row : s.rows) {
        if (row.kind == RenderedRow::Group) {
            h += QStringLiteral("<tr><td colspan=\"%1\" style=\"background-color:#e6e6e6; font-weight:bold;\">%2</td></tr>")
                     .arg(n)
                     .arg(esc(row.cells.value(0)));
            continue;
        }
        const QString style = row.kind == RenderedRow::Detail ? QString()
            : row.kind == RenderedRow::Subtotal ? QStringLiteral(" style=\"font-style:italic; font-weight:bold;\"")
                                                : QStringLiteral(" style=\"font-weight:bold; background-color:#d0d0d0;\"");
        h += QStringLiteral("<tr>");
        int c = 0;
        if (row.kind != RenderedRow::Detail) {
            // The caption of a total spans the columns before the first total.
            int span = 1;
            // With five columns and the cells "Totale", "", "", "12", "3", span stops at 3 and the
            // loop below writes columns 3 and 4. When no cell after the caption is filled, span
            // reaches n and the caption takes the whole row.
            while (span < n && row.cells.value(span).isEmpty())
                ++span;
            h += QStringLiteral("<td colspan=\"%1\"%2>%3</td>").arg(span).arg(style, esc(row.cells.value(0)));
            c = span;
        }
        for (; c < n; ++c)
            h += QStringLiteral("<td align=\"%1\"%2>%3</td>")
                     .arg(s.numeric[c] ? QStringLiteral("right") : QStringLiteral("left"), style, esc(row.cells.value(c)));
        h += QStringLiteral("</tr>");
    }
    h += QStringLiteral("</table>");
}

// Bases are built before members and in the order they are listed, so holding the printer in a
// first base makes it exist when the QPrintPreviewDialog constructor needs it. It is also
// destroyed after the dialog that uses it.
struct PrinterHolder {
    std::unique_ptr<QPrinter> ownPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
};

// Where a report goes when there is no printer: STAMPE in the program folder, named after the
// report file and the time it was printed.
QString fallbackPdfPath(const RenderedReport& r)
{
    // The folder is created on demand. Backslashes in the report file's name are turned into
    // slashes so that QFileInfo can split it: REP\VENDITE.RPT gives a name that starts with
    // VENDITE.
    const QString folder = files::ProgramFolder() + QStringLiteral("/STAMPE");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + QFileInfo(QString(r.reportFile).replace(u'\\', u'/')).completeBaseName()
        + r.printedAt.toString(QStringLiteral("-yyyyMMdd-hhmmss")) + QStringLiteral(".pdf");
}

bool noPrinter() { return QPrinterInfo::availablePrinterNames().isEmpty(); }

void sayPdfWritten(const QString& path)
{
    ui::SetStatusText(ui::kOutcomePanel, QStringLiteral("Rapporto salvato in %1").arg(QDir::toNativeSeparators(path)));
}

// The preview window: modeless, owning its printer, gone when closed. Owned by the modal window
// that asked for it, so it stands in front of that window and takes input while it is open.
// Without a printer its print dialog proposes the PDF in STAMPE, and a PDF written is told.
class ReportPreview final : private PrinterHolder, public QPrintPreviewDialog {
public:
    ReportPreview(RenderedReport report, QWidget* owner)
        : QPrintPreviewDialog(ownPrinter.get(), owner), report_(std::move(report))
    {
        // The preview is created with new and no pointer to it is kept, so closing it is what
        // frees it, along with its printer and its copy of the report.
        setAttribute(Qt::WA_DeleteOnClose);
        setObjectName(QStringLiteral("ReportPreview"));
        setWindowTitle(windowTitleOf(report_));
        ownPrinter->setDocName(windowTitleOf(report_));
        if (noPrinter())
            ownPrinter->setOutputFileName(fallbackPdfPath(report_));
        // The signal comes for the display and again for printing, so the lambda paints from
        // report_, which lives as long as the dialog.
        connect(this, &QPrintPreviewDialog::paintRequested, this,
                [this](QPrinter* p) { PagePainter(report_, *p).paint(); });
        followOwner();
    }

    // The window that asked closes: the preview stays, owned by that window's own owner.
    void followOwner()
    {
        // The chain ends at a parent that is not a dialog, or at no parent.
        auto* owner = qobject_cast<QDialog*>(parentWidget());
        if (!owner)
            return;
        // A child is destroyed with its parent, so the preview must leave the closing dialog
        // before that dialog goes. The connection is cut first, so that a later finished signal of
        // the old owner cannot move the preview again.
        connect(owner, &QDialog::finished, this, [this, owner] {
            disconnect(owner, nullptr, this, nullptr);
            QWidget* next = owner->parentWidget() ? owner->parentWidget()->window() : nullptr;
            const bool shown = isVisible();
            // Passing the flags keeps the preview a window of its own; setParent without them
            // would embed it in the new parent. The call also hides the widget, hence the
            // visibility noted before and the show() after.
            setParent(next, windowFlags());
            if (shown)
                show();
            // The new owner may be a dialog too, and then its closing has to be followed in the
            // same way.
            followOwner();
        });
    }

    void done(int result) override
    {
        // Tells of a file only after an accepted print to PDF that left one on disk; closing the
        // preview without printing says nothing, even though a PDF name may have been proposed.
        if (result == QDialog::Accepted && ownPrinter->outputFormat() == QPrinter::PdfFormat
            && QFileInfo(ownPrinter->outputFileName()).isFile())
            sayPdfWritten(ownPrinter->outputFileName());
        QPrintPreviewDialog::done(result);
    }

private:
    RenderedReport report_;
};

class QtReportOutput final : public ReportOutput, public settings::ReportWindows {
public:
    bool printerDialogCancelled() override
    {
        QPrinter printer(common::ProgramPrinter(), QPrinter::HighResolution);
        QPrintDialog dialog(&printer);
        dialog.setWindowTitle(QStringLiteral("Stampa"));
        // Any result other than Accepted counts as cancelled, closing the dialog included.
        return ui::ui().showModal(&dialog) != QDialog::Accepted;
    }

    QSizeF screenTwips() const override
    {
        // Without a primary screen a size of 1024 by 768 pixels is assumed, so the result does not
        // come out as zero.
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize pixels = screen ? screen->size() : QSize(1024, 768);
        return QSizeF(common::PixelToTwipX(pixels.width()), common::PixelToTwipY(pixels.height()));
    }

    void output(const RenderedReport& report) override
    {
        // The argument is const, so the shop's name goes into a copy, before the switch, and
        // reaches every destination. An exception from WriteReportPdf passes through to the
        // caller.
        RenderedReport r = report;
        r.shopName = settings::setup().PuntoVendita;
        switch (r.destination) {
        case ReportControl::ToFile: WriteReportPdf(r, r.printFileName); return;
        case ReportControl::ToPrinter: {
            if (noPrinter()) {
                const QString path = fallbackPdfPath(r);
                WriteReportPdf(r, path);
                sayPdfWritten(path);
                return;
            }
            QPrinter printer(QPrinter::HighResolution);
            printer.setDocName(windowTitleOf(r));
            PagePainter(r, printer).paint();
            return;
        }
        default: {
            // Owned by the modal window that asked, which would otherwise block it; the main
            // window's own previews stand alone.
            QWidget* owner = QApplication::activeModalWidget();
            auto* preview = new ReportPreview(r, owner);
            preview->resize(QSize(900, 1000).boundedTo(common::WindowRoom()));
            preview->show();
            // Brought to the front once the handler that printed has ended and left its window.
            QTimer::singleShot(0, preview, [preview] {
                // The preview is also the timer's context, so this does not run if it has been
                // deleted in the meantime.
                preview->raise();
                preview->activateWindow();
            });
        }
        }
    }

    QStringList topLevelTitles() const override
    {
        QStringList titles;
        // Takes in all visible top-level windows, not just previews.
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                titles << w->windowTitle();
        return titles;
    }
};

}  // namespace

QString ReportHtml(const RenderedReport& r)
{
    QString h = QStringLiteral("<h2 align=\"center\">%1</h2>").arg(esc(r.title));
    if (!r.reportTitle.isEmpty())
        h += QStringLiteral("<p align=\"center\"><b>%1</b></p>").arg(esc(r.reportTitle));
    if (!r.headerLines.isEmpty())
        h += QStringLiteral("<p align=\"center\">%1</p>").arg(esc(r.headerLines.join(QStringLiteral("   "))));
    // Each section is copied because the first one loses its title, which must not change the
    // caller's report.
    for (size_t i = 0; i < r.sections.size(); ++i) {
        RenderedSection s = r.sections[i];
        if (i == 0)
            s.title.clear();  // the main report's title heads the page already
        sectionHtml(h, s);
    }
    return h;
}

void PaintReport(const RenderedReport& report, QPagedPaintDevice& device) { PagePainter(report, device).paint(); }

void WriteReportPdf(const RenderedReport& report, const QString& path)
{
    if (path.isEmpty())
        throw std::runtime_error("Nome del file PDF non indicato");
    QPdfWriter writer(path);
    // Set before painting, since the page's size in dots depends on the resolution.
    writer.setResolution(300);
    writer.setTitle(windowTitleOf(report));
    writer.setCreator(QStringLiteral("Talvero"));
    PagePainter(report, writer).paint();
    // QPdfWriter does not throw when it cannot open the file, so success is judged by whether a
    // regular file stands at the path after painting.
    if (!QFileInfo(path).isFile())
        throw std::runtime_error(QStringLiteral("Impossibile scrivere il file %1").arg(path).toStdString());
}

void InstallReportWindows()
{
    // Static because both setters are given its address, which has to stay valid after this
    // function returns; a second call registers the same object.
    static QtReportOutput output;
    setReportOutput(&output);
    settings::setReportWindows(&output);
}

}  // namespace talvero::reports
