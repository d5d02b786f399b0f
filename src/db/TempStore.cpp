/*
 * Notes the connection's temp_store value, switches it to memory and writes the noted value back
 * on destruction, unless it was memory already, could not be read or the connection has closed.
 */
#include "db/TempStore.h"

#include <sqlite3.h>

namespace talvero::db {

namespace {
constexpr int kMemory = 2;  // PRAGMA temp_store's value for memory
}

TempStoreInMemory::TempStoreInMemory(Connection& connection) : connection_(connection)
{
    sqlite3* db = connection_.isOpen() ? connection_.handle() : nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (db && sqlite3_prepare_v2(db, "PRAGMA temp_store", -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        before_ = sqlite3_column_int(stmt, 0);
    // stmt is still null without a database or after a failed prepare; sqlite3_finalize accepts
    // that.
    sqlite3_finalize(stmt);
    if (before_ >= 0 && before_ != kMemory)
        sqlite3_exec(db, "PRAGMA temp_store=MEMORY", nullptr, nullptr, nullptr);
}

TempStoreInMemory::~TempStoreInMemory()
{
    if (before_ < 0 || before_ == kMemory || !connection_.isOpen())
        return;
    const QByteArray restore = "PRAGMA temp_store=" + QByteArray::number(before_);
    sqlite3_exec(connection_.handle(), restore.constData(), nullptr, nullptr, nullptr);
}

}  // namespace talvero::db
