#pragma once
#include <QString>

namespace talvero::db {
class Connection;
}

namespace talvero::accounts {

// UTENTI.PASSWORD is created 20 characters wide, too narrow for the hash form.
inline constexpr int kPasswordColumnWidth = 255;

// True when UTENTI has a PASSWORD column narrower than kPasswordColumnWidth; false when the
// table or the column is missing. Raises DbError when the table cannot be read.
bool PasswordColumnTooNarrow(const db::Connection& connection);
// The statement that widens it. The layer rebuilds the table in one step, keeping its rows and
// the unique index UNO on (USERID, PASSWORD); a failure leaves the table as it was.
QString WidenPasswordColumnSql();

// Widens the column when it is too narrow, on the given or the program's shared connection, and
// turns on SQLite's secure_delete there first, so replaced passwords are overwritten on disk.
// True when the column is wide enough afterwards (or the table is missing); false on a database
// failure. Shows no message. The ladder step and the start-up (for databases already at the
// program's version) both see to it; a save of a hash form checks it once more.
bool WidenPasswordColumn(db::Connection& connection);
bool WidenPasswordColumn();

}  // namespace talvero::accounts
