#pragma once
#include <QString>
#include <QStringList>

namespace talvero::common {

// The logged-in user's department codes as whole numbers in list order ("-1" for an entry that is
// none); empty when the user has all of them.
QStringList UserDepartmentCodes();

// "CODREP IN (3,7)" (or another department column) for the logged-in user's departments, "" when
// the user has all of them. An entry that is not a whole number stands for no department (-1), so
// it never widens the list.
QString UserDepartmentsIn(const QString& column = QStringLiteral("CODREP"));
// " AND " followed by UserDepartmentsIn(), or "".
QString UserDepartmentsAnd();
// Whether the logged-in user may work on the department (every one when the user has all).
bool IsUserDepartment(long code);

}  // namespace talvero::common
