#pragma once
#include <QString>

struct sqlite3;

// The shop's database opened on a thread of its own while the program builds its window: SQLite
// reads the whole schema (some 700 triggers) at a connection's first statement, which takes longer
// than the main window's construction. The connection that opens that same file then takes the
// handle instead of opening it again; any other file, or a first read that failed (a held
// database, a file that is no database), leaves the connection to open it as always, with its
// busy wait and its errors.
namespace talvero::db {

// Starts opening the file; an earlier opening not taken is closed.
void OpenAhead(const QString& file);

// The handle opened ahead for this file with its schema read, or nullptr. Waits for the opening
// to end; whatever is not handed over is closed.
sqlite3* TakeOpenedAhead(const QString& file);

}  // namespace talvero::db
