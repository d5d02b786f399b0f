#pragma once
#include <QByteArray>

struct sqlite3;

namespace talvero::db {

class Connection;

// While it lives: one PRAGMA setting of the connection at the value given, the value as it was
// back at the end. Where SQLite takes the setting outside a transaction only (`outsideOnly`), a
// connection inside one keeps its own; a closed connection, or one at that value already,
// changes nothing.
class ConnectionSetting {
public:
    ConnectionSetting(Connection& connection, const QByteArray& pragma, const QByteArray& value, bool outsideOnly);
    // The same on a handle that outlives it.
    ConnectionSetting(sqlite3* db, const QByteArray& pragma, const QByteArray& value, bool outsideOnly);
    ~ConnectionSetting();
    ConnectionSetting(const ConnectionSetting&) = delete;
    ConnectionSetting& operator=(const ConnectionSetting&) = delete;

private:
    void take(sqlite3* db, const QByteArray& pragma, const QByteArray& value, bool outsideOnly);

    Connection* connection_ = nullptr;
    sqlite3* db_ = nullptr;
    QByteArray restore_;  // the statement that restores the setting; empty when nothing changed
};

// While it lives, the pages that statements free are left as they are instead of overwritten with
// zeros (the rows deleted inside a page still are), which SQLite does otherwise where its library
// or the accounts turn it on for replaced passwords. For work that frees only pages of tables that
// hold no secret: a table rebuilt frees all its pages, and overwriting each writes it twice more,
// into the journal and back.
class SecureDeleteFast final : public ConnectionSetting {
public:
    explicit SecureDeleteFast(Connection& connection) : ConnectionSetting(connection, "secure_delete", "FAST", false) {}
};

}  // namespace talvero::db
