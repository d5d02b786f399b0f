#pragma once
#include "platform/basic/Variant.h"
#include "masters/frame/TableController.h"

#include <QString>
#include <optional>

namespace talvero::departments {

// The tares window `TARE` over the master frame: the tares of the department given to the
// controller as its scope, a weight in grams in place of the description.
const masters::MasterTableSpec& TaresTable();
// What the tares window adds to the frame: "&Cancella" asks only for a tare no article uses.
void InstallTareParts(masters::TableController& controller);

// A tare weight in the list: grouped thousands and " Grammo" for 1, " Grammi" otherwise.
QString TareWeightText(const basic::Variant& grams);
// How many articles of the department (deleted ones too) use the tare; nullopt when the count
// failed, after its error box.
std::optional<long> CountPluForTare(const QString& department, const QString& code);
// Before the delete question of the tares: false (after its message) while articles use the tare
// or their count failed.
bool TareMayBeDeleted(const QString& department, const QString& code);

// The department window's marks on its tares: a deleted department's tares go with it, and a
// save of a department stored as deleted (FLAG 2) brings its deleted tares back to FLAG 1.
void MarkDepartmentTaresDeleted(const QString& department);
void BringBackDepartmentTares(const QString& department);

}  // namespace talvero::departments
