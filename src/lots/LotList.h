#pragma once
#include "common/lists/ListQuery.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>

namespace talvero::lots {

// How a lot shows in the lot window's list, by its FLAG and STATUS.
struct LotListLook {
    enum Colour { Default, Black, Green, Red };
    Colour colour = Default;
    bool bold = false;
    int image = 0;  // of the lot images: 1 sent tick, 2 warning triangle, 3 red cross; 0 none
};
// FLAG 0 black, 1 green and bold (a Null FLAG counts as 1), 2 red and bold with the cross; a lot
// expired or exhausted (STATUS 4 or more) and not deleted takes the triangle; any other FLAG (a
// lot a scale refused) the list's own look.
LotListLook LookOf(int flag, int status);

struct LotListRow {
    QString riga;
    QString description;
    QStringList texts;  // RIGA1 to RIGA30, "" for Null
    LotListLook look;
};

// The live lots (STATUS below 10) of a department and group, by short code, under the headings
// "Riga" and five blanks, "Descrizione", "C1" to "C30", where row 0 names a column its trimmed
// title takes the heading. Row 0 itself is no row of the list. A failed read keeps the rows
// read before it and says it failed; `anyRow` is false when not even row 0 was read.
struct LotListing {
    QStringList headings;
    QList<LotListRow> rows;
    bool anyRow = false;
    bool failed = false;  // the read ended on an error: no row read says nothing of the register
    std::exception_ptr busy;  // that error, when it was the database held by another station
};
LotListing LotListRows(const QString& department, const QString& group);

// The open general lots (department and group 0) by short code, each with the text of one of its
// columns, under the captions "RIGA" and "TESTO" (CaricaListaLotti).
common::lists::ListQuery CaricaListaLotti(int16_t column);

}  // namespace talvero::lots
