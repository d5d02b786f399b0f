#pragma once
#include <QString>
#include <chrono>
#include <thread>

struct sqlite3;

namespace talvero::test {

// Another station's write (`BEGIN IMMEDIATE`) on the shop database, taken at once and let go from
// a thread after `hold`: a save started meanwhile meets a writer that ends within its busy wait.
class BriefWriteLock final {
public:
    BriefWriteLock(const QString& databaseFile, std::chrono::milliseconds hold);
    ~BriefWriteLock();  // waits until the lock is let go
    BriefWriteLock(const BriefWriteLock&) = delete;
    BriefWriteLock& operator=(const BriefWriteLock&) = delete;

private:
    sqlite3* other_ = nullptr;
    std::thread releaser_;
};

}  // namespace talvero::test
