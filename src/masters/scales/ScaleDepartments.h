#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The departments a scale serves (BILREP), at most one of them its main department.
namespace talvero::scales {

// The rows of the departments list of a scale: the code and the description, followed by
// " - reparto principale." for the main one. Rows read before a failure stay.
std::vector<QStringList> SearchRep(const QString& scale);

// One stored pair: its description and whether it is the main department.
struct ScaleDepartment {
    bool found = false;
    QString description;
    bool master = false;
};
ScaleDepartment DesBilRep(const QString& scale, const QString& department);

// The department lookup and the check of a typed code: the logged-in user's departments only,
// departments marked deleted included. The check gives the empty text for a code not found.
QString DepartmentLookupSql();
QString FindScaleDepartment(const QString& department);

// "I&nserisci"/"Mo&difica" of the frame: adds the pair or updates its description and main mark.
// `master` is what the "Principale" box asks; it comes back false when another department of
// the scale is already the main one (after the message that says so). Refused after a message,
// Failed after an error box.
enum class DepartmentSave { Refused, Failed, Done };
DepartmentSave SaveScaleDepartment(const QString& scale, const QString& department, const QString& description, bool& master);
// Removes the pair; false after an error box.
bool DeleteScaleDepartment(const QString& scale, const QString& department);
// The removal question, with its second line when the department is the main one.
QString DeleteDepartmentQuestion(bool master);

}  // namespace talvero::scales
