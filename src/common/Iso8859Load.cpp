#include "common/XmlEntities.h"

#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"

namespace talvero::common {

bool LoadIso8859()
{
    const ui::HourglassScope busy;
    bool complete = true;
    try {
        db::Recordset rs = db::Select(QStringLiteral("SELECT * FROM ISO8859"));
        for (; !rs.eof(); rs.moveNext()) {
            const int32_t code = rs.field(QStringLiteral("CODASCII")).toLong();
            const QString entity = rs.field(QStringLiteral("CODIFICA")).toString();
            if (code < 0 || code > 255 || entity.isEmpty()) {
                complete = false;
                break;
            }
            Iso8859Table[code] = entity;
        }
    } catch (const basic::BasicError&) {
        complete = false;
    }
    return complete;
}

}  // namespace talvero::common
