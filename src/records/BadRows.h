#pragma once
#include <QString>
#include <cstdint>

namespace talvero::records {

// A row a record carries in a corrected form: "COMANDO <command>: <what>" on standard error and
// in the transfer log.
void LogBadRow(int16_t command, const QString& what);

}  // namespace talvero::records
