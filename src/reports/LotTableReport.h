#pragma once
#include <QString>

namespace talvero::reports {

// The lot list TRCCOL.RPT of a lot table's department and group (digits) to the report window:
// the live lots, or with everyState every lot under the title "DEBUG: Lista completa";
// changedOnly keeps the lots to send. A failed print shows the "DEBUG" box of `procedure`.
void PrintLotTable(const QString& department, const QString& group, bool changedOnly, bool everyState,
                   const QString& procedure);

}  // namespace talvero::reports
