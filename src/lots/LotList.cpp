/*
 * Turns the lots of RTRC into what a list window shows. LotListRows runs one query ordered by
 * short code and walks it once, sending the title row to the headings and the lots to the rows,
 * with LookOf giving each lot its colour and image. CaricaListaLotti reads nothing itself and only
 * hands back a query with its cells.
 */
#include "lots/LotList.h"

#include "common/RowValues.h"
#include "db/ErrorMap.h"
#include "db/FlagRule.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "lots/LotRow.h"

namespace talvero::lots {

namespace {

QStringList fixedHeadings()
{
    QStringList headings{QStringLiteral("Riga     "), QStringLiteral("Descrizione")};
    for (int n = 1; n <= 30; ++n)
        headings << QStringLiteral("C%1").arg(n);
    return headings;
}

}  // namespace

LotListLook LookOf(int flag, int status)
{
    const int image = status >= 4 ? 2 : 0;
    switch (flag) {
    case 0: return {LotListLook::Black, false, image};
    // The triangle replaces the tick, so FLAG 1 with STATUS 5 gives image 2 and with STATUS 3
    // image 1; FLAG 2 keeps its cross whatever the STATUS.
    case 1: return {LotListLook::Green, true, image != 0 ? image : 1};
    case 2: return {LotListLook::Red, true, 3};
    default: return {};
    }
}

LotListing LotListRows(const QString& department, const QString& group)
{
    LotListing listing;
    listing.headings = fixedHeadings();
    try {
        db::Recordset rs = db::Select(db::Sql("SELECT * FROM RTRC WHERE STATUS < 10 AND CODREP = %1 AND CODGM = %2 "
                                              "ORDER BY RIGA, rowid")
                                          .number(department)
                                          .number(group));
        for (; !rs.eof(); rs.moveNext()) {
            listing.anyRow = true;
            const int32_t riga = common::LongOr(rs, QStringLiteral("RIGA"));
            if (riga == 0) {
                for (int n = 1; n <= 30; ++n) {
                    const QString title = common::TextOr(rs, LotRow::textColumn(n)).trimmed();
                    // A blank title leaves the fixed heading. Two headings stand before the
                    // columns, so the title of column 1 goes to index 2 and that of column 30 to
                    // index 31.
                    if (!title.isEmpty())
                        listing.headings[n + 1] = title;
                }
                continue;
            }
            LotListRow row;
            row.riga = QString::number(riga);
            row.description = common::TextOr(rs, QStringLiteral("DESSHS"));
            for (int n = 1; n <= 30; ++n)
                row.texts << common::TextOr(rs, LotRow::textColumn(n));
            row.look = LookOf(int(db::FlagValue(rs.field(QStringLiteral("FLAG")))),
                              common::LongOr(rs, QStringLiteral("STATUS")));
            listing.rows << row;
        }
    } catch (const basic::BasicError& error) {
        listing.failed = true;
        // The exception can be captured only while the handler runs, so it is stored here for a
        // caller to raise later; an error of another kind sets only the failed mark.
        if (db::IsBusyError(error))
            listing.busy = std::current_exception();
    }
    return listing;
}

common::lists::ListQuery CaricaListaLotti(int16_t column)
{
    common::lists::ListQuery query{
        .captions = {QStringLiteral("RIGA"), QStringLiteral("TESTO")},
        .sql = QStringLiteral("SELECT * FROM RTRC WHERE RIGA > 0 AND STATUS < 10   AND CODREP = 0 AND CODGM = 0 ORDER BY RIGA, rowid"),
        .pointer = common::lists::ListPointer::Arrow,
        .hideWhileSizing = false};
    query.cells << common::lists::FieldCell(QStringLiteral("RIGA")) << common::lists::FieldCell(LotRow::textColumn(column));
    return query;
}

}  // namespace talvero::lots
