#include "FormsTestKit.h"
#include "common/forms/CALENDA.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace talvero::common;
using namespace talvero::test;

namespace {

// The cell of the calendar's grid that shows the given day of the month shown: days above 15
// take the last cell with that number (earlier ones belong to the month before), others the first.
QModelIndex cellOfDay(QAbstractItemView& grid, int day)
{
    QModelIndex found;
    const QAbstractItemModel* model = grid.model();
    for (int r = 1; r < model->rowCount(); ++r) {
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex index = model->index(r, c);
            if (model->data(index).toInt() != day)
                continue;
            if (!found.isValid() || day > 15)
                found = index;
        }
    }
    return found;
}

void clickDay(CALENDA& dialog, int day)
{
    auto* grid = dialog.MonthView1->findChild<QAbstractItemView*>();
    ASSERT_NE(grid, nullptr);
    const QModelIndex cell = cellOfDay(*grid, day);
    ASSERT_TRUE(cell.isValid());
    ClickAt(*grid->viewport(), grid->visualRect(cell).center());
}

TEST(CALENDA, OpensOnTodayAndAClickOnTodayGivesToday)
{
    CALENDA dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Calendario"));
    EXPECT_EQ(dialog.MonthView1->selectedDate(), QDate::currentDate());
    EXPECT_EQ(dialog.MonthView1->toolTip(), QStringLiteral("Selezionare la data desiderata"));
    QTimer::singleShot(0, &dialog, [&] {
        SaveScreen(dialog, QStringLiteral("CALENDA"));
        clickDay(dialog, QDate::currentDate().day());
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.CalendaData, QDate::currentDate());
}

TEST(CALENDA, AClickOnAnotherDayGivesThatDay)
{
    CALENDA dialog;
    dialog.show();
    clickDay(dialog, 15);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(dialog.CalendaData, QDate(today.year(), today.month(), 15));
    EXPECT_FALSE(dialog.isVisible());
}

TEST(CALENDA, EsciLeavesTheDateAsTheCallerSetIt)
{
    CALENDA dialog;
    QTimer::singleShot(0, &dialog, [&] { dialog.Command1->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(dialog.CalendaData.isNull());
}

TEST(CALENDA, SitsInTheMiddleOfItsOwner)
{
    QWidget owner;
    owner.setGeometry(100, 100, 800, 600);
    owner.show();
    CALENDA dialog(&owner);
    const QPoint middle = dialog.frameGeometry().center();
    EXPECT_NEAR(middle.x(), owner.frameGeometry().center().x(), 2);
    EXPECT_NEAR(middle.y(), owner.frameGeometry().center().y(), 2);
}

}  // namespace
