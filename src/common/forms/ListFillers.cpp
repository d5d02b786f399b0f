/*
 * Fills list controls from queries or from rows already read, and supplies the icons they show.
 * FillListView does the shared work: it clears the list, adds the captions, runs the query, adds
 * the rows and sizes the columns. The CaricaLista functions only build the matching query and pass
 * it on, so calling one again reloads its list. FillRows is the shorter path for rows the caller
 * holds. FillListView also leaves the shared LvColumn and LvItem on the last column and row it
 * added.
 */
#include "common/forms/ListFillers.h"

#include "state/ListGlobals.h"
#include "common/forms/ListInc.h"
#include "common/forms/ListView.h"
#include "common/lists/ListQuery.h"
#include "common/lists/MasterLists.h"
#include "common/lists/TraceLists.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QStyle>

namespace talvero::common {

namespace {

// Only the first two headers get the icon, or one when the list has a single column. A map without
// the "Filter" key yields a null icon, which draws nothing.
void showFilterIcons(ListView& list, const ImageList& images)
{
    const QIcon filter = images.value(QStringLiteral("Filter"));
    for (int c = 0; c < 2 && c < list.columnHeaderCount(); ++c)
        list.headerItem()->setIcon(c, filter);
}

}  // namespace

void FillListView(ListView& list, const lists::ListQuery& query, const ImageList* images)
{
    using lists::ListPointer;
    // Hourglass turns the wait pointer on here and off at the end. Untouched does neither, which
    // suits a caller that manages the pointer itself.
    if (query.pointer == ListPointer::Hourglass)
        ui::SetHourglass(true);
    list.clearColumns();
    list.clearItems();
    list.setView(ListView::lvwReport);
    for (const QString& caption : query.captions)
        LvColumn = list.addColumn(caption);

    // The captions are already in place, so a query that brings no rows still leaves its headers
    // on show.
    const ListTable table = lists::RunListQuery(query);
    for (const ListRow& row : table.rows) {
        LvItem = list.addItem(row.text());
        // Cell 0 went in with addItem. The second bound drops cells that have no column: 5 cells
        // in a list of 3 columns set only columns 1 and 2.
        for (int c = 1; c < row.cells.size() && c < list.columnHeaderCount(); ++c)
            LvItem->setText(c, row.cells.at(c));
    }

    // Hidden while sized, so that the list is drawn once and not once per column.
    const bool wasHidden = list.isHidden();
    if (query.hideWhileSizing)
        list.hide();
    // The icons go in before the sizing, so a caption keeps room beside its icon.
    const bool icons = query.filterIcons && images;
    if (icons)
        showFilterIcons(list, *images);
    AutoSizeListView(list, LVSCW_AUTOSIZE_USEHEADER);
    if (icons) {
        // Column numbers count from 1 in this call, while headerItem() above counts from 0. The
        // fixed width must follow AutoSizeListView, which would otherwise overwrite it, and the
        // last column is sized once more after the first has its final width.
        SetListViewColumnWidth(list, 1, 80);
        SetListViewColumnWidth(list, list.columnHeaderCount(), LVSCW_AUTOSIZE_USEHEADER);  // the rest
    }
    // Puts back the state found before sizing, so a list its caller had hidden does not pop up.
    // isHidden() tells of an explicit hide only, so a list in a window not yet shown is not taken
    // for hidden.
    list.setHidden(wasHidden);
    if (query.pointer != ListPointer::Untouched)
        ui::SetHourglass(false);
}

const ImageList& FilterImages()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The application object must exist by then, because the icon comes from its style.
    static const ImageList images{
        {QStringLiteral("Filter"), QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView)}};
    return images;
}

namespace {
// A green circle with a white tick: a lot still to send.
QIcon tickImage()
{
    QPixmap pixmap(16, 16);
    // A new QPixmap starts with undefined content, so without this fill the corners around the
    // circle could show garbage.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 160, 0));
    // The circle spans 1 to 15 in the 16 pixel square, which leaves its smoothed edge a pixel of
    // margin.
    painter.drawEllipse(1, 1, 14, 14);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawPolyline(QPolygon({QPoint(4, 8), QPoint(7, 11), QPoint(12, 5)}));
    return QIcon(pixmap);
}
}  // namespace

const ImageList& LotImages()
{
    // Also built once on first use. tickImage() paints on a QPixmap, which needs a running GUI
    // application, so the first call cannot come from static initialisation.
    static const ImageList images{
        {QStringLiteral("1"), tickImage()},
        {QStringLiteral("2"), QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning)},
        {QStringLiteral("3"), QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical)}};
    return images;
}

// Unlike FillListView, this leaves the view mode and the hourglass alone and does not assign
// LvColumn or LvItem.
void FillRows(ListView& list, const QStringList& headers, const std::vector<QStringList>& rows)
{
    list.clearItems();
    list.clearColumns();
    for (const QString& header : headers)
        list.addColumn(header);
    for (const QStringList& row : rows) {
        // value(0) gives an empty string for an empty row, so such a row still takes a line in the
        // list.
        QTreeWidgetItem* item = list.addItem(row.value(0));
        for (int column = 1; column < row.size(); ++column)
            item->setText(column, row.at(column));
    }
    list.hide();
    AutoSizeListView(list, LVSCW_AUTOSIZE_USEHEADER);
    // The list ends up shown even if the caller had hidden it before the call.
    list.show();
}

void CaricaListaTPrezzi(ListView& list) { FillListView(list, lists::CaricaListaTPrezzi()); }
void CaricaListaEmissione(ListView& list) { FillListView(list, lists::CaricaListaEmissione()); }
void CaricaListaColori(ListView& list) { FillListView(list, lists::CaricaListaColori()); }
void CaricaListaDateTxt(ListView& list) { FillListView(list, lists::CaricaListaDateTxt()); }
void CaricaListaCodiciEan(ListView& list, const QString& department)
{
    FillListView(list, lists::CaricaListaCodiciEan(department));
}
void CaricaListaEtiRep(ListView& list, const QString& department)
{
    FillListView(list, lists::CaricaListaEtiRep(department));
}
void CaricaListaMerchandizing(ListView& list) { FillListView(list, lists::CaricaListaMerchandizing()); }
void CaricaListaReparti(ListView& list, const QString& filter)
{
    FillListView(list, lists::CaricaListaReparti(filter));
}
void CaricaListaCarat(ListView& list) { FillListView(list, lists::CaricaListaCarat()); }
void CaricaListaGMerce(ListView& list, int16_t department) { FillListView(list, lists::CaricaListaGMerce(department)); }
void CaricaListaIva(ListView& list) { FillListView(list, lists::CaricaListaIva()); }
// Passing null for images leaves out the header icons and also the 80 pixel first column, so the
// columns keep their automatic widths.
void CaricaListaPlu(ListView& list, int16_t department, const QString& filter, const ImageList* images)
{
    FillListView(list, lists::CaricaListaPlu(department, filter), images);
}
void CaricaListaPluPrezzi(ListView& list, int16_t department, const QString& filter, const ImageList* images)
{
    FillListView(list, lists::CaricaListaPluPrezzi(department, filter), images);
}
void CaricaListaShCodeRep(ListView& list, int16_t department)
{
    FillListView(list, lists::CaricaListaShCodeRep(department));
}
void CaricaListaKeyboard(ListView& list) { FillListView(list, lists::CaricaListaKeyboard()); }
void CaricaListaOper(ListView& list) { FillListView(list, lists::CaricaListaOper()); }
void CaricaListaDConf(ListView& list) { FillListView(list, lists::CaricaListaDConf()); }
void CaricaListaDVend(ListView& list) { FillListView(list, lists::CaricaListaDVend()); }
void CaricaListaDScad(ListView& list) { FillListView(list, lists::CaricaListaDScad()); }
void CaricaListaTare(ListView& list, int16_t department) { FillListView(list, lists::CaricaListaTare(department)); }
void CaricaListaTDesc(ListView& list, int16_t department) { FillListView(list, lists::CaricaListaTDesc(department)); }
void CaricaListaKeyType(ListView& list) { FillListView(list, lists::CaricaListaKeyType()); }
void CaricaListaCompany(ListView& list) { FillListView(list, lists::CaricaListaCompany()); }

// The old rows go before the query runs, so a department without texts leaves only the captions.
void CaricaListaTxtDir(ListView& list, int16_t department) { FillListView(list, lists::CaricaListaTxtDir(department)); }
void CaricaListaTestiColonna(ListView& list, int16_t department, int16_t column)
{
    FillListView(list, lists::CaricaListaTestiColonna(department, column));
}

}  // namespace talvero::common
