#pragma once
#include "db/Sql.h"

#include <QByteArray>

namespace talvero::db {

// While it lives: the connection's temporary storage in memory, the journals of its savepoints
// among it (many small writes, a savepoint each, would otherwise write a temporary file a page
// they change). SQLite takes the setting outside a transaction only; inside one, or on a closed
// connection, nothing changes. The setting as it was comes back at the end.
class TempInMemory final {
public:
    explicit TempInMemory(Connection& connection = SharedConnection());
    ~TempInMemory();
    TempInMemory(const TempInMemory&) = delete;
    TempInMemory& operator=(const TempInMemory&) = delete;

private:
    Connection& connection_;
    QByteArray restore_;  // the statement that restores the setting; empty when nothing changed
};

}  // namespace talvero::db
