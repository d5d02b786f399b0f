#pragma once
#include "commands/BuilderFixture.h"

#include <QString>

namespace talvero::lots::test {

// The lot register's tables and the traceability tables as the upgrade leaves them (the base
// database has none of them); `drop` first removes smaller stand-ins of other fixtures.
void CreateLotTables(db::Connection& db, bool drop = false);

// A builder test over the lot tables; the logged-in user and the lot state are put back after
// each test.
class LotTest : public commands::test::BuilderTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // One value of a query as text ("" for Null).
    QString value(const QString& sql);
};

}  // namespace talvero::lots::test
