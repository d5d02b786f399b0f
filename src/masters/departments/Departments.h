#pragma once
#include "masters/frame/MasterTableSpec.h"

#include <QString>

// The department master REPARTI: the table, the scale-type lookup and the delete check.
namespace talvero::departments {

const masters::MasterTableSpec& DepartmentsTable();

// The description of a scale type, "Codice non presente in tabella." when the code has none
// (after an error box when the lookup failed).
QString ScaleTypeDescription(const QString& code);
inline const QString kNoScaleType = QStringLiteral("Codice non presente in tabella.");

// The reference check before a department is deleted: true when it may go.
bool ConfirmDepartmentDelete(const QString& department);

}  // namespace talvero::departments
