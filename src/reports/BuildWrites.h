#pragma once
#include "db/StepBatch.h"
#include "db/TempInMemory.h"
#include "platform/basic/Variant.h"

#include <QList>
#include <QString>

namespace talvero::reports {

// The writes of one work-table build, stored a few thousand to a transaction on the shared
// connection: another station waiting for the lock gets it between two transactions, as between
// an import's (StepBatch's pause). What the build wrote is committed when it
// ends, also when it ends by an error, so a failed build leaves in its table the rows written so
// far, as when each statement stood alone.
class BuildWrites final {
public:
    BuildWrites();
    ~BuildWrites();  // commits what is left; raises nothing, so the build's own error is the one told
    BuildWrites(const BuildWrites&) = delete;
    BuildWrites& operator=(const BuildWrites&) = delete;

    // One write of the build (SqlText set as Execute sets it); the rows changed.
    long execute(const QString& text, const QList<basic::Variant>& values = {});
    // Stores what is written so far: before window events run (none may run inside the build's
    // transaction) and at the end of a build that ran through, where a failed commit is its error.
    void commit();

    static constexpr int kRowsPerCommit = 5000;

private:
    // The statement journals of the many writes of one transaction (and the build's sorts) in
    // memory: spilled to a temporary file they would cost a write a page.
    const db::TempInMemory journals_;
    db::StepBatch batch_;
};

}  // namespace talvero::reports
