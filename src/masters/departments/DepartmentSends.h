#pragma once
#include <QString>

namespace talvero::departments {

// The department window's "&Trasmetti": the departments, their advertising lines, barcode
// layouts, tares and descriptive texts (every row), the changed label layouts, then the changed
// short codes and direct texts of the department in `keyText` (empty or 0: every department),
// in one batch run with the last builder's command. Nothing is saved first.
void SendDepartments(const QString& keyText);
// The merchandise-group window's "&Trasmetti": command 210 for the whole table.
void SendMerchandiseGroups();

}  // namespace talvero::departments
