#include "db/TempInMemory.h"

#include "db/Sql.h"

#include <sqlite3.h>

namespace talvero::db {

TempInMemory::TempInMemory(Connection& connection) : connection_(connection)
{
    sqlite3* db = connection_.isOpen() ? connection_.handle() : nullptr;
    // Autocommit is off inside a transaction, where SQLite refuses this change; restore_ then
    // stays empty.
    if (!db || !sqlite3_get_autocommit(db))
        return;
    sqlite3_stmt* read = nullptr;
    int was = -1;
    if (sqlite3_prepare_v2(db, "PRAGMA temp_store", -1, &read, nullptr) == SQLITE_OK && sqlite3_step(read) == SQLITE_ROW)
        was = sqlite3_column_int(read, 0);
    sqlite3_finalize(read);
    if (was >= 0 && was != 2 && sqlite3_exec(db, "PRAGMA temp_store=2", nullptr, nullptr, nullptr) == SQLITE_OK)
        restore_ = "PRAGMA temp_store=" + QByteArray::number(was);
}

TempInMemory::~TempInMemory()
{
    if (!restore_.isEmpty() && connection_.isOpen())
        sqlite3_exec(connection_.handle(), restore_.constData(), nullptr, nullptr, nullptr);
}

}  // namespace talvero::db
