#pragma once

namespace talvero::db {
class Connection;
}

namespace talvero::accounts {

// UTENTI.PASSWORD is created 20 characters wide, too narrow for the hash form.
inline constexpr int kPasswordColumnWidth = 255;

// Widens UTENTI.PASSWORD to kPasswordColumnWidth when it is narrower, keeping its rows and the
// unique index UNO on (USERID, PASSWORD); the change runs whole or not at all. Does nothing when the table is
// missing or already wide enough. True when the column is wide enough afterwards; false (and
// nothing changed) on a database failure. Shows no message.
bool WidenPasswordColumn(db::Connection& connection);
// The same on the program's shared connection; the start-up runs it after the schema upgrade.
bool WidenPasswordColumn();

}  // namespace talvero::accounts
