/*
 * Keeps the TXTDIR texts of a department, where one row of the grid is ten records, one for each
 * COLONNA from 0 to 9. DirectTextRow gathers those records into a row and SaveDirectTextRow writes
 * all ten anew. DirectTextRowAt turns a line of a column's list back into its RIGA, which the
 * other functions take as the row. Sending builds a batch first and runs it only if the builder
 * succeeds.
 */
#include "masters/tracetables/DirectTexts.h"

#include "commands/TraceCommands.h"
#include "db/FlagRule.h"
#include "db/Sql.h"
#include "platform/basic/Conversions.h"
#include "transfer/TransferBatch.h"

namespace talvero::masters::tracetables {

namespace {

QString RowWhere(const QString& department, const QString& row)
{
    return db::Sql("CODREP = %1 AND RIGA = %2").number(department).number(row).sql();
}

}  // namespace

std::vector<std::optional<QString>> DirectTextRow(const QString& department, const QString& row)
{
    // Starts as ten nullopt, so a cell without a record needs no handling of its own.
    std::vector<std::optional<QString>> texts(kDirectTextColumns);
    for (db::Recordset rs = db::Select(QStringLiteral("SELECT COLONNA, TESTO FROM TXTDIR WHERE %1")
                                           .arg(RowWhere(department, row)));
         !rs.eof(); rs.moveNext()) {
        const long column = rs.field(QStringLiteral("COLONNA")).toLong();
        const basic::Variant text = rs.field(QStringLiteral("TESTO"));
        // Cells are placed by their COLONNA, so the order of the records does not matter; a column
        // outside 0 to 9 is skipped, as it would fall outside the vector.
        if (column >= 0 && column < kDirectTextColumns && !text.isNull())
            texts[size_t(column)] = text.toString();
    }
    return texts;
}

void SaveDirectTextRow(const QString& department, const QString& row, const QStringList& texts)
{
    const QString where = RowWhere(department, row);  // parsed before anything is deleted
    QStringList inserts;
    // All ten statements are ready before the transaction opens, so the DELETE runs only once
    // every value has been accepted. Texts missing from the list become empty cells.
    for (int c = 0; c < kDirectTextColumns; ++c)
        inserts << db::SqlRow(QStringLiteral("TXTDIR"))
                       .key(QStringLiteral("CODREP"), department, db::KeyKind::Number)
                       .key(QStringLiteral("RIGA"), row, db::KeyKind::Number)
                       .number(QStringLiteral("COLONNA"), c)
                       .text(QStringLiteral("TESTO"), texts.value(c), 20)
                       .number(QStringLiteral("FLAG"), 1)
                       .insert();
    db::Transaction together;
    db::Execute(QStringLiteral("DELETE FROM TXTDIR WHERE %1").arg(where));
    for (const QString& insert : inserts)
        db::Execute(insert);
    together.commit();
}

void MarkDirectTextRowDeleted(const QString& department, const QString& row)
{
    // Marks all cells of the row at once: DirectTextRowAt then passes over it, while DirectTextRow
    // still returns its texts.
    db::Execute(QStringLiteral("UPDATE TXTDIR SET FLAG = 2 WHERE %1").arg(RowWhere(department, row)));
}

int DirectTextRowAt(const QString& department, int column, int position)
{
    // Must select and sort as the list on screen does, or the line counted below is not the line
    // the user sees. RIGA > 0 leaves out the titles.
    db::Recordset rs = db::Select(db::Sql("SELECT RIGA FROM TXTDIR WHERE CODREP = %1 AND RIGA > 0 AND COLONNA = %2 AND "
                                          + db::FlagLive() + " ORDER BY RIGA ASC")
                                      .number(department)
                                      .number(QString::number(column)));
    // With live rows 2, 5 and 9, position 2 gives 5; positions 0 and 4 match no line and give 0.
    for (int line = 1; !rs.eof(); rs.moveNext(), ++line)
        if (line == position)
            return int(rs.field(QStringLiteral("RIGA")).toLong());
    return 0;
}

bool SendDirectTexts(const QString& department)
{
    transfer::TransferBatch batch;  // the lock goes back on every way out
    if (!commands::C270_2002(batch, int16_t(basic::Val(department))))
        return false;
    batch.run(270);
    return true;
}

}  // namespace talvero::masters::tracetables
