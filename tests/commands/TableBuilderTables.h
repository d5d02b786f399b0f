#pragma once
#include "commands/BuilderFixture.h"

#include <QStringList>

namespace talvero::commands::test {

// The tables and row-state columns of the code-table, text, label-format and keyboard builders
// that the base database lacks (the schema upgrade adds them).
QStringList TableBuilderTables();

// The builder fixture with every setting at its start value, whatever an earlier test left.
class TableBuilderTest : public BuilderTest {
protected:
    void SetUp() override;
};

}  // namespace talvero::commands::test
