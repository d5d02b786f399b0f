#pragma once
#include "db/Connection.h"

#include <QString>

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

private:
    db::Connection other_;
    bool held_ = false;
};

}  // namespace talvero::test
