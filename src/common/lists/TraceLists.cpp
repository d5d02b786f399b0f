#include "common/lists/TraceLists.h"

#include "common/lists/CellText.h"
#include "db/FlagRule.h"
#include "db/Recordset.h"
#include "platform/basic/BasicError.h"

namespace talvero::common::lists {

namespace {

constexpr int kTextColumns = 10;

ListQuery traceList(QStringList captions, QString sql)
{
    return ListQuery{.captions = std::move(captions),
                     .sql = std::move(sql),
                     .pointer = ListPointer::Arrow,
                     .hideWhileSizing = false};
}

// One line per text row, the text of column c under caption c + 1; a column outside the grid
// ends the fill.
void addGridText(const db::Recordset& rs, ListTable& table)
{
    const QString row = CellText(rs.field(QStringLiteral("RIGA")));
    if (table.rows.isEmpty() || table.rows.constLast().text() != row) {
        ListRow line;
        line.cells << row;
        for (int c = 0; c < kTextColumns; ++c)
            line.cells << QString();
        table.rows << line;
    }
    const long column = rs.field(QStringLiteral("COLONNA")).toLong();
    if (column < 0 || column >= kTextColumns)
        throw basic::BasicError(380, QStringLiteral("Valore della proprietà non valido"));
    table.rows.last().cells[column + 1] = CellText(rs.field(QStringLiteral("TESTO")));
}

}  // namespace

ListQuery CaricaListaTxtDir(int16_t department)
{
    QStringList captions{QStringLiteral("RIGA")};
    for (int c = 1; c <= kTextColumns; ++c)
        captions << QStringLiteral("COLONNA ") + QString::number(c);
    ListQuery query = traceList(captions,
                                QStringLiteral("SELECT * FROM TXTDIR WHERE CODREP = ") + QString::number(department)
                                    + QStringLiteral(" AND RIGA > 0 ORDER BY RIGA,COLONNA ASC"));
    query.addRow = addGridText;
    return query;
}

ListQuery CaricaListaTestiColonna(int16_t department, int16_t column)
{
    ListQuery query = traceList({QStringLiteral("DESCRIZIONE")},
                                QStringLiteral("SELECT * FROM TXTDIR WHERE CODREP = ") + QString::number(department)
                                    + QStringLiteral(" AND RIGA > 0 AND COLONNA = ") + QString::number(column)
                                    + QStringLiteral(" AND ") + db::FlagLive() + QStringLiteral(" ORDER BY RIGA ASC"));
    query.cells << FieldCell(QStringLiteral("TESTO"));
    return query;
}

}  // namespace talvero::common::lists
