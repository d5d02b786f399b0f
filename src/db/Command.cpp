#include "db/Command.h"

#include "db/ErrorMap.h"

namespace talvero::db {

Recordset Command::execute()
{
    if (!connection_ || !connection_->isOpen())
        throw makeError(DbFault::ConnectionUnusable);
    return connection_->openRecordset(text_);
}

}  // namespace talvero::db
