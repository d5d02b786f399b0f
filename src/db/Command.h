#pragma once
#include "db/Connection.h"

namespace talvero::db {

// The old command object: a command text run on its active connection.
class Command final {
public:
    void setActiveConnection(Connection* connection) { connection_ = connection; }
    Connection* activeConnection() const { return connection_; }
    void setCommandText(const QString& text) { text_ = text; }
    const QString& commandText() const { return text_; }
    // A SELECT gives its row set; any other statement runs and gives a closed row set.
    Recordset execute();  // error 3709-like DbError when no connection is bound

private:
    Connection* connection_ = nullptr;
    QString text_;
};

}  // namespace talvero::db
