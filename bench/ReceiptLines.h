#pragma once
// A day of receipt lines written straight into SCONTRINO of the open shop: the table emptied,
// then one prepared INSERT stepped for each line, all in one transaction.
#include "db/Database.h"

#include <sqlite3.h>

namespace bench {

class ReceiptLines {
public:
    explicit ReceiptLines(const char* insertSql) : db_(talvero::db::DbConnection().handle())
    {
        sqlite3_exec(db_, "DELETE FROM SCONTRINO", nullptr, nullptr, nullptr);
        sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db_, insertSql, -1, &insert_, nullptr);
    }
    ~ReceiptLines()
    {
        sqlite3_finalize(insert_);
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    }
    ReceiptLines(const ReceiptLines&) = delete;
    ReceiptLines& operator=(const ReceiptLines&) = delete;

    sqlite3_stmt* statement() const { return insert_; }
    void step()
    {
        sqlite3_step(insert_);
        sqlite3_reset(insert_);
    }

private:
    sqlite3* db_;
    sqlite3_stmt* insert_ = nullptr;
};

}  // namespace bench
