#pragma once
#include "db/ConnectionSetting.h"
#include "db/Sql.h"

namespace talvero::db {

// While it lives: the connection's temporary storage in memory, the journals of its savepoints
// among it (many small writes, a savepoint each, would otherwise write a temporary file a page
// they change). SQLite takes the setting outside a transaction only; inside one, or on a closed
// connection, nothing changes. The setting as it was comes back at the end.
class TempInMemory final : public ConnectionSetting {
public:
    explicit TempInMemory(Connection& connection = SharedConnection())
        : ConnectionSetting(connection, "temp_store", "2", true)
    {}
};

}  // namespace talvero::db
