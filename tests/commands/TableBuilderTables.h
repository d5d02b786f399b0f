#pragma once
#include <QStringList>

namespace talvero::commands::test {

// The tables and row-state columns of the code-table, text, label-format and keyboard builders
// that the base database lacks (the schema upgrade adds them).
QStringList TableBuilderTables();

}  // namespace talvero::commands::test
