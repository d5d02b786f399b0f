#pragma once
#include "db/DbError.h"
#include "db/ErrorMap.h"
#include "db/Recordset.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/StepRunner.h"

#include <QString>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace talvero::db::upgrade {

class StepTransaction;

// A statement of the block or the ladder failed because the database is held by another user,
// read-only or failing on the disk: the run stops there (its step rolled back, no version
// stored) rather than passing over a change that was never made.
struct UpgradeHalted {
    DbError error;
};

// One run of UpgradeDatabase. It holds the upgrade's error rule: an error raised by a statement
// is recorded as LastUpgradeError and the run goes on with the next statement. Every statement
// of the block and the ladder runs through here, so the skipping is explicit.
class UpgradeRun final {
public:
    // Runs one step under the error rule; false when it raised an error.
    template <class Step>
    bool step(Step&& body)
    {
        return steps_.run([&] {
            try {
                std::forward<Step>(body)();
            } catch (const UpgradeHalted&) {
                throw;
            } catch (const basic::BasicError& e) {
                noteEngineCode(e);
                if (haltOnLockErrors_ && db::IsLockOrDiskError(e))
                    throw UpgradeHalted{dynamic_cast<const DbError&>(e)};
                throw;
            } catch (const std::exception& e) {
                // Not an error of the old platform: still skipped, so the start-up goes on.
                lastEngineCode_ = 0;
                throw internalError(e);
            }
        });
    }

    // While on (the block, the ladder, the program's version), an error of a held or failing
    // database is never passed over: it stops the run as UpgradeHalted.
    void setHaltOnLockErrors(bool on) { haltOnLockErrors_ = on; }

    // The number of the last error the rule handled; 0 after clearLastError.
    long lastError() const { return steps_.lastNumber(); }
    // The database engine's own code of that error (0 when it came from elsewhere).
    int lastEngineCode() const { return lastEngineCode_; }
    void clearLastError();

    // The statement composed in SqlText and run through DbCommand.
    bool command(const QString& sql);
    // The statement composed in SqlText and run directly on DbConnection.
    bool connection(const QString& sql);
    // Each statement in turn as connection() runs it; a run of column changes to one table is
    // made by one rebuild of it (Connection::executeEach), each statement checked and skipped
    // under the error rule as if it ran alone.
    void connectionEach(const QStringList& statements);
    // A SELECT through DbCommand; no row set when it failed.
    std::optional<Recordset> select(const QString& sql);

    // The ending of a ladder step: "DELETE FROM WINVERSION", then the INSERT of the value; true
    // when both ran. The caller's transaction makes the pair one change.
    bool storeVersion(int32_t value);
    bool storeVersion(const QString& valueText);

    // The transaction that holds the steps' own (as savepoints), while one does (a new shop's
    // set-up). afterStepsCommit runs what must follow a step's commit: once that transaction has
    // committed (never when it is rolled back), or at once where each step commits alone.
    void setStepsTransaction(StepTransaction* whole) { whole_ = whole; }
    void afterStepsCommit(std::function<void()> then);

private:
    void noteEngineCode(const basic::BasicError& e);
    static basic::BasicError internalError(const std::exception& e);

    basic::StepRunner steps_;  // passes over every error
    int lastEngineCode_ = 0;
    bool haltOnLockErrors_ = false;
    StepTransaction* whole_ = nullptr;
};

}  // namespace talvero::db::upgrade
