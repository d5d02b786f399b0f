#include "FormsTestKit.h"
#include "common/forms/ListInc.h"
#include "common/forms/ListView.h"

#include <gtest/gtest.h>

using namespace talvero::common;
using namespace talvero::test;

namespace {

// A report-mode list of two columns with one long entry.
struct TwoColumns {
    ListView list;
    TwoColumns()
    {
        list.resize(400, 200);
        list.addColumn(QStringLiteral("CODICE"));
        list.addColumn(QStringLiteral("DESCRIZIONE"));
        list.addItem(QStringLiteral("1"))->setText(1, QStringLiteral("PANE COMUNE"));
        list.addItem(QStringLiteral("123456789012345"))->setText(1, QStringLiteral("X"));
        list.setColumnWidth(0, 40);
        list.setColumnWidth(1, 40);
        list.show();
    }
};

TEST(ListInc, AutoSizeFitsEntriesAndCaptionsAndTheLastColumnTakesTheRest)
{
    TwoColumns f;
    AutoSizeListView(f.list, LVSCW_AUTOSIZE_USEHEADER);
    const int first = f.list.columnWidth(0);
    EXPECT_GE(first, f.list.fontMetrics().horizontalAdvance(QStringLiteral("123456789012345")));
    EXPECT_GE(f.list.columnWidth(1), f.list.viewport()->width() - first);
    SaveScreen(f.list, QStringLiteral("ListView1"));
}

// A long list is sized from the rows in view and its longest text: an entry far below the rows in
// view still fits.
TEST(ListInc, AutoSizeOfALongListFitsItsLongestEntryOutOfView)
{
    ListView list;
    list.resize(300, 120);
    list.addColumn(QStringLiteral("RIGA"));
    list.addColumn(QStringLiteral("TESTO"));
    for (int row = 1; row <= 400; ++row)
        list.addItem(QString::number(row))->setText(1, row == 350 ? QStringLiteral("UN TESTO MOLTO PIU' LUNGO") : QStringLiteral("X"));
    list.show();
    AutoSizeListView(list, LVSCW_AUTOSIZE);
    EXPECT_GE(list.columnWidth(1), list.fontMetrics().horizontalAdvance(QStringLiteral("UN TESTO MOLTO PIU' LUNGO")));
    EXPECT_GE(list.columnWidth(0), list.fontMetrics().horizontalAdvance(QStringLiteral("400")));
}

// The widest text is the one drawn widest, not the one of most letters: out of view, a short text
// of wide letters still fits beside a longer one of narrow letters.
TEST(ListInc, AutoSizeOfALongListFitsItsWidestEntryNotItsLongest)
{
    const QString narrow(24, QLatin1Char('i')), wide(10, QLatin1Char('W'));
    ListView list;
    list.resize(300, 120);
    list.addColumn(QStringLiteral("TESTO"));
    ASSERT_GT(list.fontMetrics().horizontalAdvance(wide), list.fontMetrics().horizontalAdvance(narrow) + 10);
    for (int row = 1; row <= 400; ++row)
        list.addItem(row == 300 ? narrow : row == 350 ? wide : QStringLiteral("X"));
    list.show();
    AutoSizeListView(list, LVSCW_AUTOSIZE);
    EXPECT_GE(list.columnWidth(0), list.fontMetrics().horizontalAdvance(wide));
}

TEST(ListInc, WidthsChangeOnlyInReportViewAndForExistingColumns)
{
    TwoColumns f;
    f.list.setView(ListView::lvwList);
    AutoSizeListView(f.list, LVSCW_AUTOSIZE_USEHEADER);
    SetListViewColumnWidth(f.list, 1, 80);
    EXPECT_EQ(f.list.columnWidth(0), 40);
    EXPECT_EQ(f.list.columnWidth(1), 40);

    f.list.setView(ListView::lvwReport);
    for (int column : {0, -1, 3})
        SetListViewColumnWidth(f.list, column, 80);
    EXPECT_EQ(f.list.columnWidth(0), 40);
    EXPECT_EQ(f.list.columnWidth(1), 40);
    SetListViewColumnWidth(f.list, 1, 80);
    EXPECT_EQ(f.list.columnWidth(0), 80);
}

TEST(ListInc, AutoSizeOfAListWithoutColumnsDoesNothing)
{
    ListView list;
    AutoSizeListView(list, LVSCW_AUTOSIZE_USEHEADER);
    EXPECT_EQ(list.columnHeaderCount(), 0);
}

TEST(ListInc, ExtendedStyleSetsOrFlipsBitsAndTellsWhetherAStyleWasThere)
{
    ListView list;
    EXPECT_FALSE(SetListViewExStyle(list, ListView::LVS_EX_FULLROWSELECT, true));  // was 0
    EXPECT_EQ(list.extendedStyle(), 0x20u);
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_TRUE(SetListViewExStyle(list, 0x20, false));  // on: flipped off
    EXPECT_EQ(list.extendedStyle(), 0u);
    EXPECT_FALSE(SetListViewExStyle(list, 0x1, false));  // off: flipped on
    EXPECT_EQ(list.extendedStyle(), 0x1u);
}

TEST(ListView, ClearingColumnsAndItemsLeavesAnEmptyList)
{
    TwoColumns f;
    f.list.clearItems();
    f.list.clearColumns();
    f.list.addColumn(QStringLiteral("CODICE"));
    EXPECT_EQ(f.list.columnHeaderCount(), 1);
    EXPECT_EQ(f.list.itemCount(), 0);
    EXPECT_EQ(f.list.columnCaption(0), QStringLiteral("CODICE"));
}

TEST(ListView, SortsByTheChosenColumnWhenSorted)
{
    TwoColumns f;
    f.list.setSortKey(1);
    f.list.setSortOrder(Qt::AscendingOrder);
    f.list.setSorted(true);
    EXPECT_EQ(f.list.item(0)->text(1), QStringLiteral("PANE COMUNE"));
    f.list.setSortOrder(Qt::DescendingOrder);
    EXPECT_EQ(f.list.item(0)->text(1), QStringLiteral("X"));
}

TEST(ListView, SelectedItemAndRowTexts)
{
    TwoColumns f;
    EXPECT_EQ(f.list.rowTexts(f.list.SelectedItem()), QStringList());
    f.list.setSelectedItem(f.list.item(0));
    EXPECT_EQ(f.list.rowTexts(f.list.SelectedItem()), (QStringList{"1", "PANE COMUNE"}));
}

}  // namespace
