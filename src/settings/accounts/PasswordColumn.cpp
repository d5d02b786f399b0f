#include "settings/accounts/PasswordColumn.h"

#include "db/Connection.h"
#include "settings/accounts/AccountSql.h"

#include <exception>

namespace talvero::accounts {

namespace {

const QString kTable = QStringLiteral("UTENTI");
const QString kColumn = QStringLiteral("PASSWORD");

// The defined width of UTENTI.PASSWORD; 0 when the table or the column is missing.
int passwordWidth(const db::Connection& connection)
{
    if (!connection.tableExists(kTable))
        return 0;
    for (const db::FieldInfo& field : connection.columns(kTable))
        if (field.name.compare(kColumn, Qt::CaseInsensitive) == 0)
            return field.definedSize;
    return 0;
}

}  // namespace

bool WidenPasswordColumn(db::Connection& connection)
{
    try {
        const int width = passwordWidth(connection);
        if (width == 0 || width >= kPasswordColumnWidth)
            return true;
        // The layer rebuilds the table in one step and keeps its rows and the index UNO.
        connection.execute(QStringLiteral("ALTER TABLE UTENTI ALTER COLUMN PASSWORD TEXT(%1)").arg(kPasswordColumnWidth));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool WidenPasswordColumn() { return WidenPasswordColumn(sql::connection()); }

}  // namespace talvero::accounts
