#pragma once
#include "reports/RenderedReport.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace talvero::reports {

// The report's pages on a printer, a PDF writer or the preview's printer. The rows are placed one
// after another and a page is broken where the next row no longer fits; the same walk first counts
// the pages ("Pagina n di m") and then paints them, so a page costs the same wherever it falls and
// nothing but the current row is held.
class PagePainter final {
public:
    PagePainter(const RenderedReport& r, QPagedPaintDevice& device) : r_(r), device_(device) {}
    void paint();

private:
    struct Cell {
        qreal x, width;
        const QString* text;
        Qt::Alignment align;
    };
    struct Table {
        const RenderedSection* section;
        RenderedRow headers;  // the captions as a row of cells
        std::vector<qreal> left, width;
    };

    int walk(QPainter* p);  // draws when p is given; returns the pages
    void newPage();
    void frame();
    void paragraph(const QString& text, const QFont& font, Qt::Alignment align);
    void table(const RenderedSection& s);
    void header(const Table& t);
    void row(const Table& t, const RenderedRow& row);
    std::vector<Cell> cellsOf(const Table& t, const RenderedRow& row) const;
    qreal heightOf(const std::vector<Cell>& cells, const QFont& font) const;
    void drawCells(const std::vector<Cell>& cells, const QFont& font, qreal height);
    bool fits(qreal height) const;

    const RenderedReport& r_;
    QPagedPaintDevice& device_;
    QPainter* p_ = nullptr;
    QFont font_, bold_, italicBold_, italic_, h2_, h3_;
    qreal pad_ = 0, gap_ = 0, lineHeight_ = 0;
    QRectF full_, body_;
    qreal y_ = 0;
    int page_ = 0, pages_ = 0;
};

}  // namespace talvero::reports
