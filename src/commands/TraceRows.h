#pragma once
#include "commands/CommandBuilder.h"

#include <QString>
#include <cstdint>

namespace talvero::commands {

// " WHERE CODREP = d AND Nz(FLAG, 1) = f" for a department of 1 or more, else without the
// department; then the user's departments.
QString FlagWhere(int16_t department, int flag);
// The reset of a table for that department: "UPDATE <table> SET FLAG = 0 WHERE Nz(FLAG, 1) <> 0"
// and the department's condition.
QString ResetFlags(const QString& table, int16_t department);
// Whether the value's text fits a number field of that width (Null fits: it goes as zeros).
bool FitsField(const basic::Variant& value, int width);
// The row with one column's value replaced.
Row WithValue(const Row& row, const QString& column, const basic::Variant& value);
// A row value as it stands in a log line ("" for Null).
QString LogValue(const Row& row, const QString& column);

}  // namespace talvero::commands
