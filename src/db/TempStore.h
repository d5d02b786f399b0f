#pragma once
#include "db/Sql.h"

namespace talvero::db {

// While it lives: the connection's temporary storage in memory. A run of many small steps, each in
// its savepoint, journals the pages each step changes; in a file that costs a write a page. The
// setting it found comes back when it ends.
class TempStoreInMemory final {
public:
    explicit TempStoreInMemory(Connection& connection = SharedConnection());
    ~TempStoreInMemory();
    TempStoreInMemory(const TempStoreInMemory&) = delete;
    TempStoreInMemory& operator=(const TempStoreInMemory&) = delete;

private:
    Connection& connection_;
    int before_ = -1;  // the setting to restore; -1 when nothing was changed
};

}  // namespace talvero::db
