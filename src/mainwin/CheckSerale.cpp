/*
 * Looks the day up in CLSSERALE by counting its rows; a missing count reads as zero, and a
 * database error answers false, the same as a day not yet closed.
 */
#include "mainwin/CheckSerale.h"

#include "db/Sql.h"
#include "platform/basic/BasicError.h"

namespace talvero::mainwin {

bool CheckSerale(const QString& dayNumber)
{
    try {
        return db::SelectField(db::Sql("SELECT COUNT(*) AS N FROM CLSSERALE WHERE DATANR = %1").number(dayNumber),
                               QStringLiteral("N"))
                   .value_or(basic::Variant(int64_t(0)))
                   .toLong()
            > 0;
    } catch (const basic::BasicError&) {
        return false;
    }
}

}  // namespace talvero::mainwin
