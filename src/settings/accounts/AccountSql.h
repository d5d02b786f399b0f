#pragma once
#include "db/Connection.h"
#include "platform/basic/Variant.h"

#include <QList>
#include <QString>

// The statements of the accounts: each is composed in SqlText with "?" places and runs on the
// program's shared connection, user IDs and password forms bound as values, never spliced in.
namespace talvero::accounts::sql {

// The connection of the shared command (the program's one connection).
db::Connection& connection();

db::Recordset select(const QString& statement, const QList<basic::Variant>& values = {}, bool updatable = false);
// Returns the number of rows the statement changed.
long run(const QString& statement, const QList<basic::Variant>& values = {});

}  // namespace talvero::accounts::sql
