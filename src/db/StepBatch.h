#pragma once
#include "db/Sql.h"

#include <functional>

namespace talvero::db {

// Many small writes (the lines of an answer file) stored in write transactions of `perCommit`
// steps, each step in its own savepoint: a step that fails is rolled back alone and its error goes
// to the caller, the steps before it stay in the transaction. Inside a transaction of the caller
// the batches are savepoints of that one. What is not committed when the batch dies is rolled
// back; commit() stores it (the end of the file, or the steps before an error the caller stops on).
// On a connection that is not open the steps run as they stand.
class StepBatch final {
public:
    explicit StepBatch(int perCommit, Connection& connection = SharedConnection());
    ~StepBatch();
    StepBatch(const StepBatch&) = delete;
    StepBatch& operator=(const StepBatch&) = delete;

    void step(const std::function<void()>& work);
    void commit();

private:
    bool open() const;
    Connection& connection_;
    const int perCommit_;
    int base_ = 0;  // the caller's transaction level
    int steps_ = 0;  // steps in the open transaction
};

}  // namespace talvero::db
