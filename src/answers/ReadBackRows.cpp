#include "answers/ReadBackRows.h"

#include "answers/ReceiveFrame.h"
#include "common/TransferLogs.h"
#include "db/FlagRule.h"
#include "db/Sql.h"
#include "platform/basic/Conversions.h"

namespace talvero::answers {

StoredRow StoredRowOf(const QString& table, const QString& where)
{
    const auto flag = db::SelectField(QStringLiteral("SELECT FLAG FROM ") + table + QStringLiteral(" WHERE ") + where,
                                      QStringLiteral("FLAG"));
    if (!flag)
        return StoredRow::Missing;
    return db::FlagValue(*flag) == 0 ? StoredRow::InStep : StoredRow::Unsent;
}

void LogUnsentRowKept(const QString& table, const QString& key)
{
    common::WriteAnswerLog(QStringLiteral("RIGA ") + table + QLatin1Char(' ') + key
                           + QStringLiteral(" NON AGGIORNATA: MODIFICA NON ANCORA INVIATA ALLE BILANCE"));
}

bool ReadBackByKey(ReceivedRow& row)
{
    QStringList conditions, key;
    for (const QString& column : row.deleteKey)
        for (const auto& [name, value] : row.values)
            if (name == column) {
                const QString number = QString::number(basic::CLng(value));
                conditions << column + QStringLiteral(" = ") + number;
                key << number;
            }
    const StoredRow stored = StoredRowOf(row.table, conditions.join(QStringLiteral(" AND ")));
    if (stored == StoredRow::Unsent) {
        LogUnsentRowKept(row.table, key.join(QLatin1Char('/')));
        return false;
    }
    row.update = stored == StoredRow::InStep;
    return true;
}

}  // namespace talvero::answers
