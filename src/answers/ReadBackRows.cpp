#include "answers/ReadBackRows.h"

#include "common/TransferLogs.h"
#include "db/FlagRule.h"
#include "db/Sql.h"

namespace talvero::answers {

StoredRow StoredRowOf(const QString& table, const QString& where)
{
    const auto flag = db::SelectField(QStringLiteral("SELECT FLAG FROM ") + table + QStringLiteral(" WHERE ") + where,
                                      QStringLiteral("FLAG"));
    if (!flag)
        return StoredRow::Missing;
    return db::FlagValue(*flag) == 0 ? StoredRow::InStep : StoredRow::Unsent;
}

void LogUnsentRowKept(const QString& row)
{
    common::WriteAnswerLog(row + QStringLiteral(" NON AGGIORNATO: MODIFICA NON ANCORA INVIATA ALLE BILANCE"));
}

}  // namespace talvero::answers
