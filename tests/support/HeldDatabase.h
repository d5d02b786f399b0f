#pragma once
#include "db/Connection.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>

namespace talvero::test {

// Another station's connection to the shop database, holding it (`BEGIN EXCLUSIVE`) past the
// program's busy wait, which it shortens to keep the test quick; let go at the end.
class HeldDatabase final {
public:
    HeldDatabase(db::Connection& program, const QString& databaseFile);
    ~HeldDatabase();
    HeldDatabase(const HeldDatabase&) = delete;
    HeldDatabase& operator=(const HeldDatabase&) = delete;

    void hold();
    void release();  // nothing when not held
    // Holds the database for one statement of the program, the first whose text names `needle`,
    // and lets it go when the program starts its next statement: another station's moment between
    // reads the program ran freely. The program must have no other statement open then, or the
    // hold is refused (`wasHeld()` tells).
    void holdDuring(const char* needle);
    bool wasHeld() const { return wasHeld_; }
    // Holds the database for one call and lets it go: success when the call raised the busy error.
    ::testing::AssertionResult raisesBusy(const std::function<void()>& call);

private:
    void stopTracing();
    static int onStatement(unsigned, void* context, void* statement, void*);

    db::Connection& program_;
    db::Connection other_;
    bool held_ = false;
    const char* needle_ = nullptr;
    bool tracing_ = false;
    bool wasHeld_ = false;
};

}  // namespace talvero::test
