#include "settings/accounts/PasswordColumn.h"

#include "db/Connection.h"
#include "db/Sql.h"

#include <exception>

namespace talvero::accounts {

bool PasswordColumnTooNarrow(const db::Connection& connection)
{
    const QString table = QStringLiteral("UTENTI");
    if (!connection.tableExists(table))
        return false;
    for (const db::FieldInfo& field : connection.columns(table))
        if (field.name.compare(QLatin1String("PASSWORD"), Qt::CaseInsensitive) == 0)
            return field.definedSize > 0 && field.definedSize < kPasswordColumnWidth;
    return false;
}

QString WidenPasswordColumnSql()
{
    return QStringLiteral("ALTER TABLE UTENTI ALTER COLUMN PASSWORD TEXT(%1)").arg(kPasswordColumnWidth);
}

bool WidenPasswordColumn(db::Connection& connection)
{
    try {
        // A replaced clear password (the rebuild's old table, an updated row) leaves no bytes in
        // the free pages, whatever the SQLite library's own default.
        connection.execute(QStringLiteral("PRAGMA secure_delete = ON"));
        if (PasswordColumnTooNarrow(connection))
            connection.execute(WidenPasswordColumnSql());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool WidenPasswordColumn() { return WidenPasswordColumn(db::SharedConnection()); }

}  // namespace talvero::accounts
