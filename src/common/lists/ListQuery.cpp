#include "common/lists/ListQuery.h"

#include "common/lists/CellText.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"

namespace talvero::common::lists {

namespace {

void addCells(const ListQuery& query, const db::Recordset& rs, ListTable& table)
{
    ListRow row;
    try {
        for (const ListCell& cell : query.cells)
            row.cells << cell.text(rs);
    } catch (...) {
        if (!row.cells.isEmpty())
            table.rows << row;  // the item stays with the cells it got
        throw;
    }
    table.rows << row;
}

}  // namespace

ListTable RunListQuery(const ListQuery& query)
{
    ListTable table;
    table.captions = query.captions;
    if (query.sql.isEmpty())
        return table;
    try {
        db::Recordset rs = db::Select(query.sql);
        for (; !rs.eof(); rs.moveNext()) {
            if (query.addRow)
                query.addRow(rs, table);
            else
                addCells(query, rs, table);
        }
    } catch (const basic::BasicError& e) {
        table.errorNumber = e.number();
        table.errorDescription = e.description();
    }
    return table;
}

ListCell FieldCell(const QString& field)
{
    return {[field](const db::Recordset& rs) { return CellText(rs.field(field)); }};
}

std::optional<long> CodeNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    const long value = trimmed.toLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<QString> CodeText(const QString& text)
{
    const std::optional<long> number = CodeNumber(text);
    if (!number)
        return std::nullopt;
    return QString::number(*number);
}

}  // namespace talvero::common::lists
