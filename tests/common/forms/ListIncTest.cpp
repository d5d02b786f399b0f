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

// A long list is sized from the rows in view and its widest texts: entries far below the rows in
// view still fit, the widest drawn rather than the one of most letters, whichever call sizes it.
TEST(ListInc, SizingALongListFitsItsWidestEntryOutOfView)
{
    const QString narrow(24, QLatin1Char('i')), wide(10, QLatin1Char('W'));
    const QString longText = QStringLiteral("UN TESTO MOLTO PIU' LUNGO");
    const auto autoSize = [](ListView& list) { AutoSizeListView(list, LVSCW_AUTOSIZE); };
    const auto fitColumns = [](ListView& list) { list.fitColumns(); };
    struct Case {
        const char* name;
        QString at300, at350;  // the entries out of view; at350 is the widest
        void (*size)(ListView&);
    };
    const Case cases[] = {
        {"longest", QStringLiteral("X"), longText, autoSize},
        {"widest, not longest", narrow, wide, autoSize},
        {"every column fitted", QStringLiteral("X"), longText, fitColumns},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListView list;
        list.resize(300, 120);
        list.addColumn(QStringLiteral("RIGA"));
        list.addColumn(QStringLiteral("TESTO"));
        for (int row = 1; row <= 400; ++row)
            list.addItem(QString::number(row))->setText(1, row == 300 ? c.at300 : row == 350 ? c.at350 : QStringLiteral("X"));
        list.show();
        const QFontMetrics metrics = list.fontMetrics();
        ASSERT_GE(metrics.horizontalAdvance(c.at350), metrics.horizontalAdvance(c.at300) + 10);
        c.size(list);
        EXPECT_GE(list.columnWidth(1), metrics.horizontalAdvance(c.at350));
        EXPECT_GE(list.columnWidth(0), metrics.horizontalAdvance(QStringLiteral("400")));
    }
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
