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

// The caption of the first field, "Reparto principale" or "Codice EAN scontrino", whose code
// stands in no table (a department not deleted, or itself; a barcode layout of the department);
// empty when both are empty or found. A failing lookup counts as not found.
QString MissingReference(const QString& department, const QString& mainDepartment, const QString& eanCode);
// The refusal of a save that names such a field.
QString MissingReferenceMessage(const QString& caption);

// The reference check before a department is deleted: true when it may go.
bool ConfirmDepartmentDelete(const QString& department);

}  // namespace talvero::departments
