#include "support/BriefWriteLock.h"

#include <sqlite3.h>
#include <stdexcept>

namespace talvero::test {

BriefWriteLock::BriefWriteLock(const QString& databaseFile, std::chrono::milliseconds hold)
{
    if (sqlite3_open_v2(databaseFile.toUtf8().constData(), &other_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
        || sqlite3_exec(other_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(other_);
        throw std::runtime_error("the other station's write lock could not be taken");
    }
    releaser_ = std::thread([this, hold] {
        std::this_thread::sleep_for(hold);
        sqlite3_exec(other_, "ROLLBACK", nullptr, nullptr, nullptr);
    });
}

BriefWriteLock::~BriefWriteLock()
{
    releaser_.join();
    sqlite3_close(other_);
}

}  // namespace talvero::test
