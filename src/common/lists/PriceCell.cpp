#include "common/lists/PriceCell.h"

#include "common/lists/CellText.h"
#include "db/Recordset.h"
#include "state/ProgramState.h"
#include "platform/basic/Format.h"

namespace talvero::common::lists {

ListCell PriceCell(const QString& lireField, const QString& euroField)
{
    return {[lireField, euroField](const db::Recordset& rs) {
        if (mainwin::ModoLire == 1)
            return CellText(rs.field(lireField));
        const basic::Variant euro = rs.field(euroField);
        return euro.isNull() ? QString() : basic::Format(euro, QStringLiteral("#,##0.00;(#,##0.00)"));
    }};
}

}  // namespace talvero::common::lists
