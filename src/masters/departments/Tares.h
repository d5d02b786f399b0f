#pragma once
#include "platform/basic/Variant.h"

#include <QString>
#include <optional>

namespace talvero::departments {

// A tare weight in the list: grouped thousands and " Grammo" for 1, " Grammi" otherwise.
QString TareWeightText(const basic::Variant& grams);
// How many articles of the department (deleted ones too) use the tare; nullopt when the count
// failed, after its error box.
std::optional<long> CountPluForTare(const QString& department, const QString& code);
// "&Cancella" of the tares: refused while articles use the tare or their count failed; otherwise
// the question, and Yes marks the tare deleted (FLAG 2) with the weight shown. True when marked.
bool DeleteTare(const QString& department, const QString& code, const QString& weight);

// The department window's marks on its tares: a deleted department's tares go with it, and a
// save of a department stored as deleted (FLAG 2) brings its deleted tares back to FLAG 1.
void MarkDepartmentTaresDeleted(const QString& department);
void BringBackDepartmentTares(const QString& department);

}  // namespace talvero::departments
