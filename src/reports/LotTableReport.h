#pragma once
#include <QString>

namespace talvero::reports {

// The lot list TRCCOL.RPT of the lot table's department and group to the report window: the
// live lots, or with everyState every lot under the title "DEBUG: Lista completa"; changedOnly
// keeps the lots to send. A failed print shows the "DEBUG" box of `procedure`.
void PrintLotTable(bool changedOnly, bool everyState, const QString& procedure);

}  // namespace talvero::reports
