#pragma once
#include "db/Connection.h"

#include <QString>
#include <QStringList>

namespace talvero::db {

// The folder of the shipped base database's SQL files (data/base), found at run time.
QString baseSqlFolder();
// A folder of the program's shipped data (data/<name> beside the program or in the source
// tree), the first holding `probe` when one is given; raises a database error when none exists.
QString shippedDataFolder(const QString& name, const QString& probe = {});

// Runs a script of statements in the old dialect, each ended by ';' at the end of a line; lines
// starting with "--" are comments.
void runSqlScript(Connection& connection, const QString& script);

// Creates a new shop database file from data/base. Refuses (DbError) to touch an existing file.
// With BaseTriggers::Waiting the value triggers of the base tables are only noted as waiting (see
// Connection::holdValueTriggers): the set-up that follows at the first start changes most of
// those tables again and makes them once, with those of its own steps.
enum class BaseTriggers { Made, Waiting };
void CreateShopDatabase(const QString& path, BaseTriggers triggers = BaseTriggers::Made);

// A program folder ready to start: TALVERO.INI ([Setup] DSN=talvero), odbc.ini ([talvero]
// Database=talvero.db) and the shop database, each made only when missing (its value triggers
// waiting for the first start). Returns what it made.
QStringList CreateProgramFolder(const QString& folder);

}  // namespace talvero::db
