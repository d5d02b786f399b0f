#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace talvero::reports {

// A report laid out as text, ready for any destination: what the engine read and the renderer
// paints. Cells are already formatted (Italian numbers and dates).
struct RenderedRow {
    enum Kind { Group, Detail, Subtotal, Total };
    Kind kind = Detail;
    QStringList cells;  // Group: one text; the others: one per column
    int level = 0;  // group depth
};

struct RenderedSection {
    QString title;
    QStringList headers;
    std::vector<int> widths;  // relative
    std::vector<bool> numeric;  // right aligned
    std::vector<RenderedRow> rows;
    QString emptyText;
};

struct RenderedReport {
    QString reportFile;
    QString windowTitle;
    QString title;  // the report's own title
    QString reportTitle;  // the caller's report title, when set
    QStringList headerLines;  // parameter fields with a caption: "Dal: 01/12/2026"
    QString shopName;  // filled by the window layer (the PuntoVendita setting)
    QDateTime printedAt;
    bool landscape = false;
    std::vector<RenderedSection> sections;  // the main report first, then its subreports
    int destination = 0;  // 0 window, 1 printer, 2 PDF file
    QString printFileName;  // destination 2
};

}  // namespace talvero::reports
