#include "common/UserDepartments.h"

#include "state/CurrentUser.h"

#include <QStringList>

namespace talvero::common {

QStringList UserDepartmentCodes()
{
    QStringList codes;
    for (const QString& code : settings::RepartiUtente) {
        bool ok = false;
        const long value = code.trimmed().toLong(&ok);
        codes << QString::number(ok ? value : -1L);
    }
    return codes;
}

QString UserDepartmentsIn(const QString& column)
{
    const QStringList codes = UserDepartmentCodes();
    if (codes.isEmpty())
        return {};
    return column + QStringLiteral(" IN (") + codes.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString UserDepartmentsAnd()
{
    const QString in = UserDepartmentsIn();
    return in.isEmpty() ? QString() : QStringLiteral(" AND ") + in;
}

bool IsUserDepartment(long code)
{
    if (settings::RepartiUtente.isEmpty())
        return true;
    for (const QString& entry : settings::RepartiUtente) {
        bool ok = false;
        if (entry.trimmed().toLong(&ok) == code && ok)
            return true;
    }
    return false;
}

}  // namespace talvero::common
