#include "common/lists/FFindQuery.h"

#include "common/lists/CellText.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"

namespace talvero::common::lists {

ListTable LoadFFindTable(const QString& sql)
{
    ListTable table;
    try {
        db::Recordset rs = db::RunCommand(sql);
        table.captions = rs.fieldNames();
        for (; !rs.eof(); rs.moveNext()) {
            ListRow row;
            for (int f = 0; f < rs.fieldCount(); ++f)
                row.cells << CellText(rs.field(f)).section(QLatin1Char('|'), 0, 0);
            table.rows << row;
        }
    } catch (const basic::BasicError& e) {
        table.errorNumber = e.number();
        table.errorDescription = e.description();
    }
    return table;
}

}  // namespace talvero::common::lists
