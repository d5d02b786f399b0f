/*
 * Lays a rendered report out on A4 pages from top to bottom, with y_ as the cursor that paragraphs
 * and rows push down. paint() sets the fonts and measures first, as all later heights rest on
 * them, then runs walk() without a painter to count the pages and again to draw them. Both passes
 * must break at the same places, so heights are computed and the cursor moved whether or not p_ is
 * set, and only drawing depends on it.
 */
#include "reports/forms/PagePainter.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <stdexcept>

namespace talvero::reports {

namespace {

QFont styled(const QFont& base, qreal scale, bool bold, bool italic)
{
    // The base font must be sized in points: one sized in pixels reports a point size of -1.
    QFont f(base);
    f.setPointSizeF(base.pointSizeF() * scale);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

Qt::Alignment alignOf(const RenderedSection& s, qsizetype column)
{
    return s.numeric[size_t(column)] ? Qt::AlignRight : Qt::AlignLeft;
}

}  // namespace

void PagePainter::paint()
{
    // Set before the painter begins, so that the first page already has this size and orientation.
    device_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), r_.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
    QPainter p(&device_);
    if (!p.isActive())
        throw std::runtime_error("Impossibile aprire la stampa");
    // The area inside the margins, in device pixels. Only its size is used, because coordinates
    // start at 0,0 in its top left corner.
    const QRect page = device_.pageLayout().paintRectPixels(device_.logicalDpiX());
    font_ = QFont(QStringLiteral("DejaVu Sans"));
    font_.setPointSizeF(8.5);
    bold_ = styled(font_, 1, true, false);
    italicBold_ = styled(font_, 1, true, true);
    italic_ = styled(font_, 1, false, true);
    h2_ = styled(font_, 1.5, true, false);
    h3_ = styled(font_, 1.2, true, false);
    // Measured against the device, so that heights come out in its pixels and not the screen's.
    const QFontMetricsF fm(font_, &device_);
    lineHeight_ = fm.height();
    pad_ = 3.0 * device_.logicalDpiY() / 96.0;  // the cell padding of the screen's 3 pixels
    gap_ = lineHeight_ * 0.6;
    full_ = QRectF(0, 0, page.width(), page.height());
    // On a page 1000 pixels high with lines of 20, the header takes 52 and the footer 36, so the
    // body runs from 52 to 964.
    const qreal headerH = lineHeight_ * 2.6, footerH = lineHeight_ * 1.8;
    body_ = QRectF(0, headerH, full_.width(), full_.height() - headerH - footerH);
    pages_ = walk(nullptr);
    walk(&p);
}

int PagePainter::walk(QPainter* p)
{
    p_ = p;
    page_ = 0;
    // The device already stands on its first page, so that page is framed without newPage().
    frame();
    paragraph(r_.title, h2_, Qt::AlignHCenter);
    if (!r_.reportTitle.isEmpty())
        paragraph(r_.reportTitle, bold_, Qt::AlignHCenter);
    if (!r_.headerLines.isEmpty())
        paragraph(r_.headerLines.join(QStringLiteral("   ")), font_, Qt::AlignHCenter);
    for (size_t i = 0; i < r_.sections.size(); ++i) {
        const RenderedSection& s = r_.sections[i];
        if (i > 0 && !s.title.isEmpty())  // the main report's title heads the page already
            paragraph(s.title, h3_, Qt::AlignLeft);
        if (s.rows.empty())
            paragraph(s.emptyText, italic_, Qt::AlignLeft);
        else
            table(s);
    }
    // page_ counts from zero: a walk that broke twice ends at 2 and returns 3.
    return page_ + 1;
}

// The second test accepts anything at the top of the body, however tall, since another break would
// gain no room and leave an empty page. With a body ending at 964, a row of 30 at 940 breaks,
// while one of 24 still fits.
bool PagePainter::fits(qreal height) const { return y_ + height <= body_.bottom() || y_ <= body_.top(); }

void PagePainter::newPage()
{
    if (p_)
        device_.newPage();
    // Raised before frame(), which prints the number; the counting pass raises it too.
    ++page_;
    frame();
}

// The shop's name, the title and the print date above, the page number below.
void PagePainter::frame()
{
    // Stands before the early return because the counting pass needs the cursor back at the top as
    // well.
    y_ = body_.top();
    if (!p_)
        return;
    const QFontMetricsF fm(font_, &device_);
    p_->setFont(font_);
    p_->setPen(Qt::black);
    const QRectF top(0, 0, full_.width(), fm.height() * 1.2);
    p_->drawText(top, Qt::AlignLeft | Qt::AlignVCenter, r_.shopName);
    p_->drawText(top, Qt::AlignHCenter | Qt::AlignVCenter, r_.title);
    p_->drawText(top, Qt::AlignRight | Qt::AlignVCenter, r_.printedAt.toString(QStringLiteral("dd/MM/yyyy hh:mm")));
    p_->drawLine(QPointF(0, fm.height() * 1.5), QPointF(full_.width(), fm.height() * 1.5));
    p_->drawText(QRectF(0, full_.height() - fm.height() * 1.2, full_.width(), fm.height() * 1.2),
                 Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Pagina %1 di %2").arg(page_ + 1).arg(pages_));
}

void PagePainter::paragraph(const QString& text, const QFont& font, Qt::Alignment align)
{
    const QFontMetricsF fm(font, &device_);
    // The rectangle is practically endless in height, so only the body's width makes the text
    // wrap. A paragraph is not split between pages.
    const QRectF bounds = fm.boundingRect(QRectF(0, 0, body_.width(), 1e9), Qt::TextWordWrap | align, text);
    const qreal height = bounds.height() + gap_;
    if (!fits(height))
        newPage();
    if (p_) {
        p_->setFont(font);
        p_->drawText(QRectF(0, y_, body_.width(), bounds.height()), Qt::TextWordWrap | align, text);
    }
    y_ += height;
}

void PagePainter::table(const RenderedSection& s)
{
    Table t{&s, {RenderedRow::Detail, s.headers, 0}, {}, {}};
    int total = 0;
    for (int w : s.widths)
        total += w;
    qreal x = 0;
    // The division is between integers and drops the remainder: widths 1, 1, 1 give 33 percent
    // each, and the table ends at 99 percent of the body. qMax keeps a total of zero from
    // dividing.
    for (int w : s.widths) {
        // Whole percents of the page's width, as the columns were always given.
        const qreal width = body_.width() * (w * 100 / qMax(1, total)) / 100.0;
        t.left.push_back(x);
        t.width.push_back(width);
        x += width;
    }
    const qreal headH = heightOf(cellsOf(t, t.headers), bold_);
    // Asks for room for the captions and one row of the least height, so that captions are not
    // left alone at the foot of a page.
    if (!fits(headH + lineHeight_ + 2 * pad_))
        newPage();
    header(t);
    for (const RenderedRow& r : s.rows)
        row(t, r);
    y_ += gap_;
}

// The column captions, underlined; repeated at the top of each page the table runs on.
void PagePainter::header(const Table& t)
{
    const std::vector<Cell> cells = cellsOf(t, t.headers);
    const qreal height = heightOf(cells, bold_);
    if (p_) {
        drawCells(cells, bold_, height);
        const qreal line = y_ + height - 1;  // inside the row, where the next row's shade leaves it
        p_->drawLine(QPointF(0, line), QPointF(t.left.back() + t.width.back(), line));
    }
    y_ += height;
}

void PagePainter::row(const Table& t, const RenderedRow& r)
{
    const QFont& font = r.kind == RenderedRow::Detail ? font_ : r.kind == RenderedRow::Subtotal ? italicBold_ : bold_;
    const std::vector<Cell> cells = cellsOf(t, r);
    const qreal height = heightOf(cells, font);
    // Cells hold no vertical position, so those measured before the break stay valid after it. The
    // captions go first on the new page and move the cursor to where this row is drawn.
    if (!fits(height)) {
        newPage();
        header(t);
    }
    if (p_) {
        const QColor shade = r.kind == RenderedRow::Group ? QColor(0xe6, 0xe6, 0xe6)
            : r.kind == RenderedRow::Total                ? QColor(0xd0, 0xd0, 0xd0)
                                                          : QColor();
        // A default QColor is invalid, so detail and subtotal rows stay unshaded. The shade goes
        // under the text and must be painted first.
        if (shade.isValid())
            p_->fillRect(QRectF(0, y_, t.left.back() + t.width.back(), height), shade);
        drawCells(cells, font, height);
    }
    y_ += height;
}

// Where each text of a row goes: a group's text over the whole row; a total's caption over the
// columns before its first figure.
std::vector<PagePainter::Cell> PagePainter::cellsOf(const Table& t, const RenderedRow& r) const
{
    static const QString none;
    const RenderedSection& s = *t.section;
    const qsizetype n = qsizetype(t.left.size());
    const auto text = [&](qsizetype c) { return c < r.cells.size() ? &r.cells[c] : &none; };
    const auto span = [&](qsizetype from, qsizetype to) { return t.left[size_t(to - 1)] + t.width[size_t(to - 1)] - t.left[size_t(from)]; };
    std::vector<Cell> cells;
    cells.reserve(size_t(n));
    qsizetype c = 0;
    if (r.kind == RenderedRow::Group) {
        cells.push_back({0, span(0, n), text(0), Qt::AlignLeft});
        return cells;
    }
    if (r.kind != RenderedRow::Detail) {
        // The caption takes column 0 and the empty cells after it. With "Totale", "", "10", "5"
        // the loop stops at 2: the caption spans two columns and the figures keep their own.
        // Without figures it spans the whole row.
        qsizetype end = 1;
        while (end < n && text(end)->isEmpty())
            ++end;
        cells.push_back({0, span(0, end), text(0), Qt::AlignLeft});
        c = end;
    }
    for (; c < n; ++c)
        cells.push_back({t.left[size_t(c)], t.width[size_t(c)], text(c), alignOf(s, c)});
    return cells;
}

qreal PagePainter::heightOf(const std::vector<Cell>& cells, const QFont& font) const
{
    const QFontMetricsF fm(font, &device_);
    qreal height = lineHeight_;
    for (const Cell& c : cells) {
        const qreal room = c.width - 2 * pad_;
        // The costlier wrapped measure is taken only for a text with a line break or wider than
        // its cell; others need the one line height starts from.
        if (c.text->contains(u'\n') || fm.horizontalAdvance(*c.text) > room)
            height = qMax(height, fm.boundingRect(QRectF(0, 0, room, 1e9), Qt::TextWordWrap, *c.text).height());
    }
    return height + 2 * pad_;
}

// Needs p_ set, which header() and row() check. The height is the one heightOf() gave, padding
// included, so the padding is taken off again here.
void PagePainter::drawCells(const std::vector<Cell>& cells, const QFont& font, qreal height)
{
    p_->setFont(font);
    for (const Cell& c : cells)
        if (!c.text->isEmpty())
            p_->drawText(QRectF(c.x + pad_, y_ + pad_, c.width - 2 * pad_, height - 2 * pad_),
                         Qt::TextWordWrap | c.align | Qt::AlignTop, *c.text);
}

}  // namespace talvero::reports
