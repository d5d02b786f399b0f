#pragma once
#include <QIcon>
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>
#include <cstdint>

namespace talvero::common {

namespace lists {
struct ListQuery;
}
class ListView;

// Images by key, as the main window's image list holds them ("Filter" for the article lists).
using ImageList = QMap<QString, QIcon>;
// The image list of the article lists' searchable headers.
const ImageList& FilterImages();
// The lot register's row images: "1" a lot still to send, "2" a lot in its last days, "3" a
// closed or deleted lot.
const ImageList& LotImages();

// Fills the list with the query's rows: clears columns and rows, report view, the captions, one
// item per record with its sub-items, every column sized to header and entries. An error ends
// the fill without a message, keeping the rows before it. With images, the first two headers of
// the article lists show the "Filter" image and the first column is 80 pixels wide.
void FillListView(ListView& list, const lists::ListQuery& query, const ImageList* images = nullptr);

// Fills the list with rows the caller has read: clears it, the headers, one item per row (its
// sub-items in the further columns), every column sized to header and entries while hidden.
void FillRows(ListView& list, const QStringList& headers, const std::vector<QStringList>& rows);

// The side lists of the master windows (see common/lists/MasterLists.h for their statements).
void CaricaListaTPrezzi(ListView& list);
void CaricaListaEmissione(ListView& list);
void CaricaListaColori(ListView& list);
void CaricaListaBilRep(ListView& list, const QString& department);
void CaricaListaDateTxt(ListView& list);
void CaricaListaCodiciEan(ListView& list, const QString& department);
void CaricaListaEtiRep(ListView& list, const QString& department);
void CaricaListaEtiPlu(ListView& list, const QString& department, const QString& article);
void CaricaListaMerchandizing(ListView& list);
void CaricaListaReparti(ListView& list, const QString& filter);
void CaricaListaCarat(ListView& list);
void CaricaListaGMerce(ListView& list, int16_t department);
void CaricaListaIva(ListView& list);
void CaricaListaPlu(ListView& list, int16_t department, const QString& filter, const ImageList* images);
void CaricaListaPluPrezzi(ListView& list, int16_t department, const QString& filter, const ImageList* images);
void CaricaListaShCodeRep(ListView& list, int16_t department);
void CaricaListaBilancia(ListView& list, int16_t department);
void CaricaListaKeyboard(ListView& list);
void CaricaListaOper(ListView& list);
void CaricaListaDConf(ListView& list);
void CaricaListaDVend(ListView& list);
void CaricaListaDScad(ListView& list);
void CaricaListaTare(ListView& list, int16_t department);
void CaricaListaTDesc(ListView& list, int16_t department);
void CaricaListaRKeyDef(ListView& list, int16_t department, int16_t scale);
void CaricaListaKeyType(ListView& list);
void CaricaListaCompany(ListView& list);

// The direct-text lists (common/lists/TraceLists.h).
void CaricaListaTxtDir(ListView& list, int16_t department);
void CaricaListaTestiColonna(ListView& list, int16_t department, int16_t column);

}  // namespace talvero::common
