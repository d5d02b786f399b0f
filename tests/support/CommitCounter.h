#pragma once
// Counts the transactions a connection commits (a statement outside a transaction commits its own)
// while the counter lives.
#include <sqlite3.h>

namespace talvero::test {

class CommitCounter {
public:
    explicit CommitCounter(sqlite3* db) : db_(db) { sqlite3_commit_hook(db_, &CommitCounter::counted, this); }
    ~CommitCounter() { sqlite3_commit_hook(db_, nullptr, nullptr); }
    CommitCounter(const CommitCounter&) = delete;
    CommitCounter& operator=(const CommitCounter&) = delete;

    int commits() const { return commits_; }
    void reset() { commits_ = 0; }

private:
    static int counted(void* self)
    {
        ++static_cast<CommitCounter*>(self)->commits_;
        return 0;  // the commit goes on
    }

    sqlite3* db_;
    int commits_ = 0;
};

}  // namespace talvero::test
