#include "common/forms/ListView.h"

#include "state/ListGlobals.h"

#include <QHash>
#include <QHeaderView>

#include <algorithm>
#include <array>
#include <vector>

namespace talvero::common {

namespace {

// A text's width reckoned from the advances of its letters, each letter measured once: close to
// the width drawn (kerning aside) at a small part of the cost of measuring every text whole.
class LetterWidths {
public:
    explicit LetterWidths(const QFontMetrics& metrics) : metrics_(metrics) { latin_.fill(-1); }

    int of(const QString& text)
    {
        int width = 0;
        for (const QChar letter : text)
            width += advance(letter);
        return width;
    }

private:
    int advance(QChar letter)
    {
        const char16_t code = letter.unicode();
        if (std::size_t(code) < latin_.size()) {
            int& width = latin_[code];
            if (width < 0)
                width = metrics_.horizontalAdvance(letter);
            return width;
        }
        auto found = others_.constFind(code);
        if (found == others_.cend())
            found = others_.insert(code, metrics_.horizontalAdvance(letter));
        return *found;
    }

    QFontMetrics metrics_;
    std::array<int, 256> latin_{};
    QHash<char16_t, int> others_;
};

// The rows of the column's widest distinct texts by their letters, widest first: the candidates
// measured whole. A few, so that kerning cannot hide the widest behind a near one.
constexpr std::size_t kWidestTexts = 4;

std::vector<const QTreeWidgetItem*> widestTexts(const QTreeWidget& list, int column)
{
    struct Candidate {
        int width;
        const QTreeWidgetItem* item;
        QString text;
    };
    std::vector<Candidate> widest;
    LetterWidths letters(list.fontMetrics());
    for (int row = 0, rows = list.topLevelItemCount(); row < rows; ++row) {
        const QTreeWidgetItem* item = list.topLevelItem(row);
        QString text = item->text(column);
        const int width = letters.of(text);
        if (widest.size() == kWidestTexts && width <= widest.back().width)
            continue;
        const auto same = [&](const Candidate& c) { return c.width == width && c.text == text; };
        if (std::any_of(widest.begin(), widest.end(), same))
            continue;
        const auto narrower = [&](const Candidate& c) { return c.width < width; };
        widest.insert(std::find_if(widest.begin(), widest.end(), narrower), {width, item, std::move(text)});
        if (widest.size() > kWidestTexts)
            widest.pop_back();
    }
    std::vector<const QTreeWidgetItem*> items;
    for (const Candidate& c : widest)
        items.push_back(c.item);
    return items;
}

}  // namespace

ListView::ListView(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setExtendedStyle(0);
    setColumnCount(0);
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(false);
    header()->setSortIndicatorShown(false);
    header()->setResizeContentsPrecision(kSizedRows);
    connect(header(), &QHeaderView::sectionClicked, this, &ListView::ColumnClick);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it) { emit ItemClick(it); });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { emit DblClick(); });
}

ListView::~ListView()
{
    if (indexOfTopLevelItem(LvItem) >= 0)
        LvItem = nullptr;
}

void ListView::setView(int mode)
{
    view_ = mode;
    setHeaderHidden(mode != lvwReport);
}

int ListView::addColumn(const QString& caption)
{
    const int column = columnCount_++;
    setColumnCount(columnCount_);
    headerItem()->setText(column, caption);
    return column;
}

QString ListView::columnCaption(int column) const
{
    if (column < 0 || column >= columnCount_)
        return {};
    return headerItem()->text(column);
}

void ListView::clearColumns()
{
    columnCount_ = 0;
    setColumnCount(0);
}

QTreeWidgetItem* ListView::addItem(const QString& text)
{
    auto* row = new QTreeWidgetItem(this);
    row->setText(0, text);
    return row;
}

void ListView::clearItems()
{
    if (indexOfTopLevelItem(LvItem) >= 0)
        LvItem = nullptr;
    clear();
}

QStringList ListView::rowTexts(const QTreeWidgetItem* row) const
{
    QStringList texts;
    if (!row)
        return texts;
    for (int c = 0; c < columnCount_; ++c)
        texts << row->text(c);
    return texts;
}

QTreeWidgetItem* ListView::SelectedItem() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? currentItem() : selected.first();
}

void ListView::setSelectedItem(QTreeWidgetItem* row)
{
    setCurrentItem(row);
    if (row)
        row->setSelected(true);
}

void ListView::setGridLines(bool on)
{
    gridLines_ = on;
    // An item rule of a style sheet drops the highlight of the selected row unless it says it again.
    setStyleSheet(on ? QStringLiteral("QTreeView::item { border-right: 1px solid #c0c0c0; border-bottom: 1px solid #c0c0c0; }"
                                      "QTreeView::item:selected { background: palette(highlight); color: palette(highlighted-text); }")
                     : QString());
}

void ListView::setSorted(bool sorted)
{
    sorted_ = sorted;
    applySorting();
}

void ListView::setSortKey(int column)
{
    sortKey_ = column;
    applySorting();
}

void ListView::setSortOrder(Qt::SortOrder order)
{
    sortOrder_ = order;
    applySorting();
}

void ListView::applySorting()
{
    // Sorting stays on only while Sorted is set; clicking a header never sorts on its own.
    if (sorted_)
        sortItems(sortKey_, sortOrder_);
}

int ListView::fittingWidth(int column, bool withHeader) const
{
    // The rows in view and a few more (the header's precision), and the rows whose texts in the
    // column are the widest: measuring every cell of a long list takes a moment a row.
    int contents = qMax(0, sizeHintForColumn(column));
    for (const QTreeWidgetItem* item : widestTexts(*this, column))
        contents = qMax(contents, sizeHintForIndex(indexFromItem(item, column)).width());
    const int caption = withHeader && !isHeaderHidden() ? header()->sectionSizeHint(column) : 0;
    return qMax(contents, caption);
}

void ListView::fitColumns()
{
    for (int c = 0; c < columnCount_; ++c)
        setColumnWidth(c, fittingWidth(c, true));
}

int ListView::remainingWidth(int column) const
{
    int others = 0;
    for (int c = 0; c < columnCount_; ++c) {
        if (c != column)
            others += columnWidth(c);
    }
    return qMax(0, viewport()->width() - others);
}

void ListView::setExtendedStyle(uint32_t style)
{
    exStyle_ = style;
    const bool fullRow = (style & LVS_EX_FULLROWSELECT) != 0;
    setSelectionBehavior(fullRow ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setAllColumnsShowFocus(fullRow);
}

}  // namespace talvero::common
