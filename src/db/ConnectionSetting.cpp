#include "db/ConnectionSetting.h"

#include "db/Connection.h"

#include <optional>
#include <sqlite3.h>

namespace talvero::db {

namespace {
std::optional<QByteArray> reading(sqlite3* db, const QByteArray& pragma)
{
    std::optional<QByteArray> value;
    sqlite3_stmt* read = nullptr;
    const QByteArray sql = "PRAGMA " + pragma;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &read, nullptr) == SQLITE_OK && sqlite3_step(read) == SQLITE_ROW)
        value = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)));
    sqlite3_finalize(read);
    return value;
}
}  // namespace

ConnectionSetting::ConnectionSetting(Connection& connection, const QByteArray& pragma, const QByteArray& value,
                                     bool outsideOnly)
    : connection_(&connection)
{
    if (connection.isOpen())
        take(connection.handle(), pragma, value, outsideOnly);
}

ConnectionSetting::ConnectionSetting(sqlite3* db, const QByteArray& pragma, const QByteArray& value, bool outsideOnly)
    : db_(db)
{
    take(db, pragma, value, outsideOnly);
}

void ConnectionSetting::take(sqlite3* db, const QByteArray& pragma, const QByteArray& value, bool outsideOnly)
{
    if (outsideOnly && !sqlite3_get_autocommit(db))
        return;
    const std::optional<QByteArray> was = reading(db, pragma);
    if (!was
        || sqlite3_exec(db, ("PRAGMA " + pragma + '=' + value).constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return;
    if (reading(db, pragma) != was)
        restore_ = "PRAGMA " + pragma + '=' + *was;
}

ConnectionSetting::~ConnectionSetting()
{
    if (restore_.isEmpty())
        return;
    if (sqlite3* db = connection_ ? (connection_->isOpen() ? connection_->handle() : nullptr) : db_)
        sqlite3_exec(db, restore_.constData(), nullptr, nullptr, nullptr);
}

}  // namespace talvero::db
