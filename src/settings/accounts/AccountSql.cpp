#include "settings/accounts/AccountSql.h"

#include "db/Database.h"

namespace talvero::accounts::sql {

db::Connection& connection()
{
    db::Connection* bound = db::DbCommand().activeConnection();
    return bound ? *bound : db::DbConnection();
}

db::Recordset select(const QString& statement, const QList<basic::Variant>& values, bool updatable)
{
    db::SqlText() = statement;
    return connection().openRecordset(db::SqlText(), updatable, values);
}

long run(const QString& statement, const QList<basic::Variant>& values)
{
    db::SqlText() = statement;
    return connection().execute(db::SqlText(), values);
}

}  // namespace talvero::accounts::sql
