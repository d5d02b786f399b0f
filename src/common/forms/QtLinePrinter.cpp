#include "common/forms/QtLinePrinter.h"

#include "common/forms/SelectPrinter.h"
#include "platform/files/ProgramFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFontMetrics>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace talvero::common {

namespace {

// A document in STAMPE named after the time it was printed; never one already there.
QString pdfPath()
{
    const QString folder = files::ProgramFolder() + QStringLiteral("/STAMPE");
    QDir().mkpath(folder);
    const QString stem = folder + QStringLiteral("/ETICHETTA")
        + QDateTime::currentDateTime().toString(QStringLiteral("-yyyyMMdd-hhmmss-zzz"));
    QString path = stem + QStringLiteral(".pdf");
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = stem + QStringLiteral("-%1.pdf").arg(n);
    return path;
}

// Each line at the left edge under the previous one, a new page when one is full.
template <class Line>
void paintCopy(QPainter& painter, QPagedPaintDevice& device, const QList<Line>& lines)
{
    const int bottom = painter.viewport().height();
    int y = 0;
    for (const Line& line : lines) {
        painter.setFont(line.font);
        const QFontMetrics metrics(line.font, &device);
        if (y > 0 && y + metrics.height() > bottom) {
            device.newPage();
            y = 0;
        }
        y += metrics.height();
        painter.drawText(0, y - metrics.descent(), line.text);
    }
}

}  // namespace

QString QtLinePrinter::current() const { return PdfPrinterChosen() ? kPdfPrinterName : ProgramPrinter().printerName(); }

bool QtLinePrinter::select(const QString& deviceName)
{
    if (deviceName.isEmpty()) {
        UseDefaultPrinter();
        return true;
    }
    return SelectPrinter(deviceName);
}

void QtLinePrinter::setFont(const QString& name, std::optional<double> size)
{
    if (!name.isEmpty())
        font_.setFamily(name);
    if (size && *size > 0)
        font_.setPointSizeF(*size);
}

void QtLinePrinter::endDocument()
{
    const QList<Line> lines = std::exchange(lines_, {});
    if (PdfPrinterChosen() || ProgramPrinter().isNull()) {
        lastPdf_ = pdfPath();
        QPdfWriter writer(lastPdf_);
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Talvero"));
        writer.setPageSize(QPageSize(QSizeF(100, 150), QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        QPainter painter(&writer);
        for (int copy = 0; copy < copies_; ++copy) {
            if (copy > 0)
                writer.newPage();
            paintCopy(painter, writer, lines);
        }
        return;
    }
    QPrinter printer(ProgramPrinter(), QPrinter::HighResolution);
    printer.setCopyCount(copies_);
    printer.setDocName(QStringLiteral("Etichetta lotto"));
    QPainter painter(&printer);
    paintCopy(painter, printer, lines);
}

}  // namespace talvero::common
