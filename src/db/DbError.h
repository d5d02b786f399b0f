#pragma once
#include "platform/basic/BasicError.h"

namespace talvero::db {

// An error of the database layer: the old engine's error number and text where the system
// tests them (see ErrorMap.h), plus SQLite's own result code for diagnostics.
class DbError : public basic::BasicError {
public:
    DbError(long number, const QString& description, int sqliteCode = 0)
        : basic::BasicError(number, description), sqliteCode_(sqliteCode)
    {}
    int sqliteCode() const { return sqliteCode_; }

private:
    int sqliteCode_;
};

}  // namespace talvero::db
