#pragma once
#include <QTreeWidget>
#include <cstdint>

namespace talvero::common {

// The list view of the master windows in the manner of the old control: column headers, items
// with sub-items, a view mode (report = 3 is the only one with columns), a selected item,
// sorting by one column and the extended style bits that the column helpers set.
class ListView final : public QTreeWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListView)

public:
    enum ViewMode { lvwIcon = 0, lvwSmallIcon = 1, lvwList = 2, lvwReport = 3 };
    static constexpr uint32_t LVS_EX_FULLROWSELECT = 0x20;

    explicit ListView(QWidget* parent = nullptr);
    ~ListView() override;

    int View() const { return view_; }
    void setView(int mode);

    // Column headers, counted from 0 here (the column helpers count from 1).
    int addColumn(const QString& caption);
    int columnHeaderCount() const { return columnCount_; }
    QString columnCaption(int column) const;
    void clearColumns();

    // Items: the text of column 0, sub-items in the further columns.
    QTreeWidgetItem* addItem(const QString& text);
    QTreeWidgetItem* item(int row) const { return topLevelItem(row); }
    int itemCount() const { return topLevelItemCount(); }
    void clearItems();
    // Every cell of an item: its text and its sub-items, one per column header.
    QStringList rowTexts(const QTreeWidgetItem* item) const;

    QTreeWidgetItem* SelectedItem() const;
    void setSelectedItem(QTreeWidgetItem* item);

    // Sorting by one column (SortKey, 0-based) as the old Sorted property did.
    void setSorted(bool sorted);
    bool Sorted() const { return sorted_; }
    void setSortKey(int column);
    int SortKey() const { return sortKey_; }
    void setSortOrder(Qt::SortOrder order);
    Qt::SortOrder SortOrder() const { return sortOrder_; }

    // Width that fits the column's entries, and with the header its caption too.
    int fittingWidth(int column, bool withHeader) const;
    static constexpr int kSizedRows = 50;  // rows measured to size a column, besides its widest texts
    // Every column set to its fitting width, caption included.
    void fitColumns();
    // The width left to the column when the others keep theirs (at least 0).
    int remainingWidth(int column) const;

    // Lines between rows and columns, as the old control's GridLines drew them.
    void setGridLines(bool on);
    bool GridLines() const { return gridLines_; }

    uint32_t extendedStyle() const { return exStyle_; }
    void setExtendedStyle(uint32_t style);

signals:
    void ColumnClick(int column);  // 0-based column whose header was clicked
    void ItemClick(QTreeWidgetItem* item);
    void DblClick();

private:
    void applySorting();

    int view_ = lvwReport;
    int columnCount_ = 0;
    bool sorted_ = false;
    int sortKey_ = 0;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    uint32_t exStyle_ = 0;
    bool gridLines_ = false;
};

}  // namespace talvero::common
