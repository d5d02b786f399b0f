#include "common/lookups/TracedDepartments.h"

#include "common/lookups/LookupQuery.h"
#include "db/FlagRule.h"
#include "db/Sql.h"
#include "state/CurrentUser.h"
#include "state/Setup.h"

namespace talvero::lookups {

using basic::Variant;

namespace {

// Runs `read` and keeps what it added when it stops on an error.
template <class Read>
ListFill fill(Read read)
{
    ListFill result;
    try {
        read(result.items);
    } catch (const std::exception&) {
        result.failed = true;
    }
    return result;
}

void addTracedDepartments(QStringList& items)
{
    for (db::Recordset rows = db::Select(QStringLiteral("SELECT * FROM REPARTI WHERE TRACC = -1")
                                         + settings::userDepartments().andIn() + QStringLiteral(" ORDER BY CODREP ASC"));
         !rows.eof(); rows.moveNext()) {
        const Variant description = rows.field(QStringLiteral("DESREP"));
        QString item = QString::number(rows.field(QStringLiteral("CODREP")).toLong());
        if (!description.isNull())
            item += QStringLiteral(" - ") + description.toString();
        items << item;
    }
}

}  // namespace

ListFill RepTraccItems()
{
    if (settings::setup().LivelloTracciabilita < 2)
        return {};
    return fill([](QStringList& items) {
        addTracedDepartments(items);
        if (!db::Select(QStringLiteral("SELECT * FROM RTRC WHERE CODREP = 0")).eof())
            items << kTraccGenerale;
    });
}

ListFill RepTraccUtenteItems()
{
    return fill([](QStringList& items) { addTracedDepartments(items); });
}

ListFill TestiTxtDirItems(int16_t department, int16_t column)
{
    return fill([&](QStringList& items) {
        for (db::Recordset rows = db::Select(QStringLiteral("SELECT * FROM TXTDIR WHERE CODREP = ")
                                             + QString::number(department) + QStringLiteral(" AND COLONNA = ")
                                             + QString::number(column) + QStringLiteral(" AND RIGA > 0 AND ") + db::FlagLive());
             !rows.eof(); rows.moveNext())
            items << rows.field(QStringLiteral("TESTO")).toString();
    });
}

}  // namespace talvero::lookups
