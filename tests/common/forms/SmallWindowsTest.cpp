/*
 * Checks the waiting panel, the choice of a printer, the centring of a window, the progress window
 * and the grid-lined list view. The widget tests show their window before they measure it, because
 * visibility, frame size and painted pixels mean something only once it is up. The printer tests
 * need no window: they compare names, or the printer the whole program shares.
 */
#include "FormsTestKit.h"
#include "common/forms/Aspetta.h"
#include "common/forms/CenterForm.h"
#include "common/forms/ListView.h"
#include "common/forms/Progress.h"
#include "common/forms/SelectPrinter.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <gtest/gtest.h>

using namespace talvero::common;
using namespace talvero::test;

namespace {

TEST(ShowAspetta, CentresAndShowsThePanelThenHidesIt)
{
    QWidget window;
    window.resize(640, 440);
    // The window owns the panel and deletes it. ShowAspetta is handed the window alone, so the
    // panel has to be reachable from there.
    auto* panel = new AspettaPanel(&window);
    window.show();
    // Qt shows children together with their parent unless they were hidden explicitly, so the
    // panel must have hidden itself before this.
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->size(), QSize(355, 148));  // 5325 x 2220 twips
    EXPECT_EQ(panel->label()->objectName(), QStringLiteral("NonAspetta"));
    EXPECT_EQ(panel->label()->text(), QStringLiteral("Attendere prego. Comunicazione con bilance in corso"));

    ShowAspetta(window, true);
    EXPECT_TRUE(panel->isVisible());
    // Half the window less half the panel, in whole pixels: 355 / 2 gives 177, so the panel lands
    // at x 143 and y 146.
    EXPECT_EQ(panel->pos(), QPoint(320 - 177, 220 - 74));
    SaveScreen(window, QStringLiteral("Aspetta"));
    ShowAspetta(window, false);
    EXPECT_FALSE(panel->isVisible());
}

TEST(ShowAspetta, AWindowWithoutThePanelIsLeftAlone)
{
    QWidget window;
    auto* other = new QLabel(QStringLiteral("x"), &window);
    window.show();
    ShowAspetta(window, true);
    EXPECT_TRUE(other->isVisible());
    // The label is still the one child: asking for a panel that is not there must not create one.
    EXPECT_EQ(window.children().size(), 1);
}

TEST(SelectPrinter, NeedsTheExactDeviceName)
{
    const QStringList names{QStringLiteral("Etichette"), QStringLiteral("Ufficio"), QStringLiteral("Ufficio")};
    // The name occurs twice and the first index wins. Letter case and a trailing blank both count
    // as differences below.
    EXPECT_EQ(FindPrinterName(names, QStringLiteral("Ufficio")), 1);
    EXPECT_EQ(FindPrinterName(names, QStringLiteral("ufficio")), -1);
    EXPECT_EQ(FindPrinterName(names, QStringLiteral("Ufficio ")), -1);
    EXPECT_EQ(FindPrinterName({}, QStringLiteral("Ufficio")), -1);
}

TEST(SelectPrinter, AnUnknownPrinterLeavesTheProgramPrinterAlone)
{
    // The printer name depends on the machine, so the test remembers what was set instead of
    // expecting a fixed name.
    const QString before = ProgramPrinter().printerName();
    EXPECT_FALSE(SelectPrinter(QStringLiteral("nessuna stampante con questo nome")));
    EXPECT_EQ(ProgramPrinter().printerName(), before);
}

TEST(CenterForm, PutsTheWindowATenthOfItsHeightAboveTheMiddle)
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    CenterForm(window);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = window.frameGeometry();
    // Frame sizes count here, title bar included. A frame 300 high on a screen 1080 high gets its
    // top at 540 - 150 - 30 = 360.
    EXPECT_EQ(frame.left(), screen.width() / 2 - frame.width() / 2);
    EXPECT_EQ(frame.top(), screen.height() / 2 - frame.height() / 2 - frame.height() / 10);
}

TEST(Progress, ShowsTheBarWithItsMarks)
{
    Progress window;
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Progresso"));
    EXPECT_EQ(window.Label1[0]->text(), QStringLiteral("0 %"));
    EXPECT_EQ(window.Label1[1]->text(), QStringLiteral("50 %"));
    EXPECT_EQ(window.Label1[2]->text(), QStringLiteral("100 %"));
    EXPECT_EQ(window.ProgressBar1->value(), window.ProgressBar1->minimum() - 1);  // not started
    SaveScreen(window, QStringLiteral("Progress"));
}

}  // namespace

namespace {

// The lot lists of the terminal screen draw grid lines: a selected row still shows its text on
// the highlight.
TEST(ListViewGridLines, ASelectedRowKeepsItsHighlight)
{
    ListView list;
    list.resize(300, 120);
    list.addColumn(QStringLiteral("Riga"));
    list.addColumn(QStringLiteral("Descrizione"));
    QTreeWidgetItem* item = list.addItem(QStringLiteral("1"));
    item->setText(1, QStringLiteral("VITELLO"));
    list.setGridLines(true);
    list.show();
    list.setSelectedItem(item);
    const QRect row = list.visualItemRect(item);
    const QImage picture = list.viewport()->grab(row).toImage();
    const QColor highlight = list.palette().color(QPalette::Highlight);
    // Text and grid lines cover some pixels of the row, so more than half in the exact highlight
    // colour is enough. The area is taken from the picture and not from the row rectangle, which
    // keeps the ratio right on a scaled screen.
    int highlighted = 0;
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            highlighted += QColor(picture.pixel(x, y)) == highlight;
    EXPECT_GT(highlighted, picture.width() * picture.height() / 2);
}

}  // namespace
